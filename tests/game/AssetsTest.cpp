/*
 * Checks the drawn and recorded assets against the numbers that the game's code relies on: frame
 * counts, sizes, places and sound levels. Symbols are measured in two ways, as clips fresh from
 * Symbols::create and as baked pictures, where inkOf takes off the clear border. Every test keeps
 * a run alive while it measures: a plain TestRun where clips are enough, a GameRun where baked
 * frames, screens or sounds are needed.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GameRun.h"
#include "game/Assets.h"
#include "game/screens/ScreenFade.h"
#include "game/symbols/Symbols.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/classic/Pixels.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "zelkova/ZelSoundManager.h"

namespace game {
namespace {

using platform::classic::Pixels;
using zelkova::ZelRect;
using namespace std::chrono_literals;

/// A baked frame has a clear pixel on every side.
constexpr double kBakeMargin = 2;

constexpr std::array kMainMenuButtons{"mc_PlayButtonMenu", "mc_MoreGamesButtonMenu",
                                      "mc_AchievementsButtonMenu", "mc_CreditsButtonMenu",
                                      "mc_QuitButtonMenu"};

int frameCount(std::string_view symbol) {
    return Symbols::create(symbol)->totalFrames();
}

/// Frames are counted from 0, or from the end when negative.
Pixels bakedFrame(std::string_view symbol, int index) {
    const auto& frames = ZelAnimation::fromCache(symbol)->frames();
    // The sum is unsigned and wraps back into range: with 3 frames, -1 gives 2. An index of -4
    // would wrap to a huge number, and at() would throw.
    return *frames.at(index < 0 ? frames.size() + index : index)->pixels();
}

/// The ink of a baked frame around its point: in design units, on a screen of their size.
ZelRect inkOf(std::string_view symbol, int index = 0) {
    const auto animation = ZelAnimation::fromCache(symbol);
    const ZelRect frame = animation->frameRect(index);
    // One pixel comes off each side, so 1 is added to the corner and 2 are taken from the size. A
    // frame that starts at x = -11 and is 22 wide holds ink from -10 to 10, before the scale turns
    // pixels into design units.
    return {(frame.x + 1) * animation->ScaleX, (frame.y + 1) * animation->ScaleY,
            (frame.width - kBakeMargin) * animation->ScaleX,
            (frame.height - kBakeMargin) * animation->ScaleY};
}

float peakOf(platform::VorbisDecoder& decoder, platform::Duration time) {
    // At 48000 samples a second, 24 ms make 1152 slots. They start at zero, so a sound that ends
    // early adds nothing to the peak.
    std::vector<platform::StereoSample> samples(decoder.sampleRate() * time / 1s);
    std::span<platform::StereoSample> unread(samples);
    // A read may fill only a part; the loop ends when the slots are full or the decoder returns 0.
    // The decoder keeps its place, so a second call of peakOf goes on from there.
    while (const std::size_t count = unread.empty() ? 0 : decoder.read(unread))
        unread = unread.subspan(count);

    float peak = 0;
    for (const auto& sample : samples) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    return peak;
}

TEST(AssetsTest, TheMonstersMovesAreAsLongAsTheFlowNeeds) {
    const support::TestRun run;
    // Every win, failure and PLAY waits for the running move to end.
    for (const char* loop : {"mc_Target", "mc_Target_Menu"}) EXPECT_LE(frameCount(loop), 20) << loop;
    for (const char* move :
         {"mc_TargetHello", "mc_TargetSad", "mc_Target_MenuBlinking", "mc_TargetWait", "mc_TargetWait2",
          "mc_TargetWait3", "mc_TargetWait4", "mc_TargetWait5", "mc_TargetWait6"}) {
        EXPECT_THAT(frameCount(move), testing::AllOf(testing::Gt(1), testing::Lt(45))) << move;
    }
    // The tongue comes after frame 15, and its drop runs for 26 more. A shorter victory would start again.
    EXPECT_NEAR(frameCount("mc_TargetCollect") - frameCount("mc_TargetCollectTongue"), 41, 2);
}

TEST(AssetsTest, EverySymbolBakesToAPictureAndEffectsEndAsTheirObjectsExpect) {
    const GameRun run;
    for (const std::string_view symbol : Symbols::bakedAtStart()) {
        // The middle frame is looked at because an effect may be clear on its last one, as two of
        // those below must be.
        EXPECT_FALSE(bakedFrame(symbol, frameCount(symbol) / 2).alphaBounds().isEmpty()) << symbol;
    }
    // These are baked when they are needed.
    for (const char* symbol : {"mc_CreditsInformation", "mc_Pivot", "mc_Pivot2", "mc_PivotFree"}) {
        EXPECT_GT(scene::bake(*Symbols::create(symbol))->width, kBakeMargin) << symbol;
    }

    // Their actors stay on the last frame.
    for (const char* effect : {"mc_ZBox2", "mc_Test1"}) {
        EXPECT_TRUE(bakedFrame(effect, -1).alphaBounds().isEmpty()) << effect;
    }
    EXPECT_TRUE(bakedFrame("mc_Star", 0) == bakedFrame("mc_Star", -1));
    EXPECT_EQ(frameCount("mc_LevelSkinStar"), 3);
}

TEST(AssetsTest, EveryButtonHasThreeFramesOfOneSizeThatFitItsPlace) {
    struct Place {
        Point room;
        std::vector<const char*> buttons;
    };
    constexpr Point kAnyRoom{640, 480};
    const std::vector<Place> places{
        {kAnyRoom, {kMainMenuButtons.begin(), kMainMenuButtons.end()}},
        {kAnyRoom, {"mc_MainMenuButton", "mc_NextButton", "mc_AchievementsButton"}},
        {{63, 72}, {"mc_ReplayButton", "mc_LevelSelectButton", "mc_MusicOnButton", "mc_SoundOnButton"}},
        {{95, 68},
         {"mc_LevelSkinOpen0", "mc_LevelSkinOpen1", "mc_LevelSkinOpen2", "mc_LevelSkinClose0",
          "mc_LevelSkinClose1", "mc_LevelSkinClose2"}},
        {{153, 128}, {"mc_NextReplayButtonBroun", "mc_MainMenuButtonBroun", "mc_NextLevelButton"}},
    };
    const GameRun run;
    for (const auto& [room, buttons] : places) {
        for (const char* button : buttons) {
            SCOPED_TRACE(button);
            ASSERT_EQ(frameCount(button), 3);
            const ZelRect face = inkOf(button);
            EXPECT_LT(face.width, room.x);
            EXPECT_LT(face.height, room.y);
            // The hit box takes its size from the first frame, and its corner from the one that is shown.
            for (const int index : {1, 2}) {
                const ZelRect other = inkOf(button, index);
                // Each edge is compared on its own, since two faces of one size could still lie
                // apart. A left edge at -30 may move to -32, but not to -33.
                EXPECT_LE(
                    std::max({std::abs(other.left() - face.left()), std::abs(other.right() - face.right()),
                              std::abs(other.top() - face.top()), std::abs(other.bottom() - face.bottom())}),
                    kBakeMargin)
                    << "frame " << index + 1;
            }
        }
    }

    // Its point lies this far from the top right corner of the screen.
    EXPECT_LE(inkOf("mc_NextButton").right(), 27);
    EXPECT_GE(inkOf("mc_NextButton").top(), -25);
}

TEST(AssetsTest, NoTwoButtonsOfTheMainMenuOverlapInEitherEdition) {
    std::vector<const char*> buttons{"mc_MusicOnButton", "mc_SoundOnButton"};
    buttons.insert(buttons.end(), kMainMenuButtons.begin(), kMainMenuButtons.end());
    for (const Edition edition : {Edition::paid, Edition::free}) {
        const GameRun run({.edition = edition});
        // at(0) throws when the button is not on the screen, so a missing button fails the test as
        // well.
        const auto hitBox = [&](const char* button) { return run.shown(button).at(0)->bounds; };
        // Starting the inner loop at one + 1 takes each pair once: 7 buttons make 21 pairs.
        for (auto one = buttons.begin(); one != buttons.end(); ++one) {
            for (auto other = one + 1; other != buttons.end(); ++other) {
                EXPECT_FALSE(hitBox(*one).intersectsRect(hitBox(*other)))
                    << *one << " and " << *other << (edition == Edition::free ? ", free" : ", paid");
            }
        }
    }
}

TEST(AssetsTest, BalksHaveTheirFixedSizesAroundTheirCentres) {
    const support::TestRun run;
    // A balk's body is as large as its drawing, so a thicker outline would change how levels play.
    for (const int length : {2, 3, 4, 5}) {
        // A length of 3 has to give a box 150 wide and 20 high, with its corner at (-75, -10).
        const platform::Rect box = Symbols::create("mc_WoodBalk_" + std::to_string(length))->bounds();
        EXPECT_NEAR(box.width, 50 * length, 0.01) << length;
        EXPECT_NEAR(box.height, 20, 0.01) << length;
        EXPECT_NEAR(box.x, -box.width / 2, 0.01) << length;
        EXPECT_NEAR(box.y, -box.height / 2, 0.01) << length;
    }
}

TEST(AssetsTest, TheClosedLidsHideTheWholeScreen) {
    constexpr platform::Size kScreen{854, 500};
    GameRun run({.screen = kScreen});
    scene::clear();
    ScreenFade::Refresh(ScreenFade::CLOSE_EYE);
    run.frames(1);

    Pixels lids(kScreen.width, kScreen.height);
    // The quads are painted in software onto pixels of the screen's size, so a gap between the
    // lids stays visible in the alpha.
    for (const platform::Quad& quad : platform::Application::current().screen().collectQuads()) {
        lids.draw(*quad.picture->pixels(), quad.placement.matrix);
    }
    // The top byte is the alpha. From 240 of 255 upward a pixel counts as covered, which leaves
    // room for slightly soft edges.
    const auto isClear = [](std::uint32_t pixel) { return pixel >> 24 < 0xF0; };
    EXPECT_EQ(std::ranges::count_if(lids.data(), isClear), 0);

    // The last panel's headline lies 180 above the middle of the top lid.
    EXPECT_GE(Symbols::create("mc_TopDoor")->height(), 408);
}

// Strips that were baked smaller would show their seams.
TEST(AssetsTest, TheWatersStripIsCentredAndIsNeverScaledByTheBake) {
    const GameRun run;
    const platform::Rect strip = Symbols::create("mc_WaterLine")->bounds();
    EXPECT_NEAR(strip.x, -strip.width / 2, 0.5);
    for (const int screenHeight : {480, 720, 1080}) {
        // Set by hand to 1, 1.5 and 2.25, so one run does for three screen heights.
        ZelG::scale = screenHeight / 480.0;
        const auto baked = scene::bake(*Symbols::create("mc_WaterLine"));
        EXPECT_EQ(baked->ScaleX, 1) << screenHeight;
        EXPECT_EQ(baked->ScaleY, 1) << screenHeight;
    }
}

TEST(AssetsTest, EverySoundIsRegisteredAndPlaysWholeWithoutClipping) {
    constexpr std::string_view kFolder = "sounds/";
    constexpr float kMinusOneDecibel = 0.891F;
    constexpr float kSilence = 0.02F;

    // The start-up fails on a registered sound that has no file.
    const GameRun run;
    for (const platform::EmbeddedFile& file : assets()) {
        if (!file.path.starts_with(kFolder)) continue;
        // The name between folder and extension: "sounds/click.ogg" has its last dot at 12, and 12
        // - 7 leaves the 5 letters of "click".
        const std::string id(file.path.substr(kFolder.size(), file.path.rfind('.') - kFolder.size()));
        SCOPED_TRACE(id);
        ZelG::sounds->play(id);
        EXPECT_TRUE(run.hears(id));

        platform::VorbisDecoder decoder(file.bytes);
        // The ending of the name decides what is asked: music has to be long, a loop may start
        // loud, and the rest has to be quiet for its first 24 ms.
        if (id.ends_with("Music")) {
            EXPECT_GE(decoder.length(), 45s);
        } else if (!id.ends_with("Loop")) {
            EXPECT_LT(peakOf(decoder, 24ms), kSilence) << "An effect is played from 25 ms in.";
        }
        // For an effect the first 24 ms are already read, so this measures what follows them. A
        // silent file fails the lower limit, a clipped one the upper.
        EXPECT_THAT(peakOf(decoder, decoder.length()),
                    testing::AllOf(testing::Gt(kSilence), testing::Lt(kMinusOneDecibel)));
    }
}

}  // namespace
}  // namespace game
