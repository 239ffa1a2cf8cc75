/*
 * Checks how pictures become lists of texture frames and how a loader bakes a queue of them into
 * the shared cache. One fixture records the bake log and builds a small sheet in four coloured
 * cells; the second builds on it and records the loader's events. The loader tests then move time
 * forward by exact amounts, because the first step runs inside start and the later ones 300
 * milliseconds apart. What has been baked is read back by key, and a key that is not cached makes
 * the lookup throw.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Framework.h"
#include "platform/storage/Files.h"
#include "zelkova/ZelAssetLoader.h"

namespace zelkova {
namespace {

using platform::classic::Pixels;

class Animation : public Framework {
protected:
    Animation() {
        ZelG::bakeLog = [this](const std::string& line) { baked.push_back(line); };

        Pixels sheet(8, 4, kRed);
        sheet.fillRect({4, 0, 4, 2}, kGreen);
        sheet.fillRect({0, 2, 4, 2}, kBlue);
        sheet.save(run.storageFolder() + "/sheet.png");
        sheetBytes = platform::readFile(run.storageFolder() + "/sheet.png");
    }

    /// Four cells of 4 by 2: red and green above blue and red.
    platform::EmbeddedFile sheet() const { return {"sheet.png", sheetBytes}; }

    // One pixel is enough to tell the frames apart, since the cells they are cut from have a
    // single colour at the top left corner.
    static std::vector<std::uint32_t> colours(const ZelAnimation& animation) {
        std::vector<std::uint32_t> colours;
        for (const auto& frame : animation.frames()) colours.push_back(frame->pixels()->pixel(0, 0));
        return colours;
    }

    Lines baked;
    std::string sheetBytes;
};

TEST_F(Animation, ShrinksATextureSideToThePowerOfTwoBelowItWhereThatSavesEnough) {
    // The decision uses the exact size while the log prints a rounded one, so 199.9 and 200 both
    // print 200 but only the second shrinks, to 128 / 200 = 0.64. The size 224.5 is just over
    // seven eighths of 256 and stays, whereas 896 is exactly seven eighths of 1024 and drops to
    // 512. One pixel over 256 is still kept, one pixel over 1024 is not.
    const std::tuple<double, double, Lines> cases[] = {
        {199.9, 1, {"200 save Original"}},
        {200, 0.64, {"200 -> 128"}},
        {224.5, 1, {}},
        {257, 1, {}},
        {258, 256 / 258.0, {"258 -> 256"}},
        {896, 512 / 896.0, {"896 -> 512"}},
        {1024, 1, {}},
        {1025, 1024 / 1025.0, {"1025 -> 1024"}},
    };
    for (const auto& [size, scale, lines] : cases) {
        EXPECT_DOUBLE_EQ(ZelAnimation::GetOptimalScale(size), scale) << size;
        // Taking the lines out empties the log, so the next row sees its own lines alone.
        EXPECT_EQ(std::exchange(baked, {}), lines) << size;
    }
}

TEST_F(Animation, BakesTrimmedFramesAndStepsNestedClips) {
    const auto carrier = bake("Carrier");
    // The nested Slider advances with its carrier: its square stands at 0, 10 and 20, and the left
    // edge lies 10 + 1 pixels before that.
    EXPECT_THAT(carrier->offsetX(), ElementsAre(-11, -1, 9));
    EXPECT_EQ(carrier->width, 22);
    EXPECT_EQ(carrier->movieClip->smoothing(), platform::Smoothing::none);
    // Blink shows nothing in its second frame, so what is left of the width is the margin of one
    // pixel on both sides.
    EXPECT_EQ(bake("Blink")->frameRect(1).width, 2);

    baked.clear();
    const auto wide = bake("Wide");
    // Both logged sides are 128 more than the drawn 150 by 50. The wide side shrinks, and ScaleX
    // stretches it back by 278 / 256, which is also when the clip turns from no smoothing to
    // bilinear.
    EXPECT_THAT(baked, ElementsAre("278 -> 256", "178 save Original", "Wide !!!!!!!!Size: 256 x 64"));
    EXPECT_DOUBLE_EQ(wide->ScaleX, 278 / 256.0);
    EXPECT_EQ(wide->movieClip->smoothing(), platform::Smoothing::bilinear);
}

TEST_F(Animation, StretchesToTheDisplayAndGoesOnWhenTheLogFails) {
    ZelG::bakeLog = [](const std::string&) { throw std::logic_error("no host"); };
    ZelG::setScreenSize(1280, 480);
    ZelAnimation fitted;
    fitted.makeFromMovieClip(*art.create("Square"), true);
    // The display is twice as wide as 640 but no higher than 480, so the square is baked at 20 * 2
    // + 2 = 42 by 20 + 2 = 22.
    EXPECT_EQ(fitted.width, 42);
    EXPECT_EQ(fitted.height, 22);

    // Factors such as 10.27 have no exact double, yet the texture has to be 1024 wide for each of
    // these widths, and ScaleX has to restore the width that was asked for.
    for (int width = 1025; width < 1100; ++width) {
        ZelAnimation background;
        background.makeFromBitmap(Pixels(100, 4, kRed), width / 100.0, 2);
        EXPECT_EQ(background.width, 1024) << width;
        EXPECT_NEAR(background.width * background.ScaleX, width, 1e-6);
    }
}

TEST_F(Animation, FreesItsTexturesOnlyWhenItIsUnnamed) {
    const auto named = bake("Square");
    const auto unnamed = std::make_shared<ZelAnimation>();
    unnamed->makeFromMovieClip(*art.create("Slider"));
    // The bystander plays the same unnamed animation that the actor's destroy frees, so the two
    // frames run below show that it copes with an animation that has lost its frames.
    const auto bystander = group->add(std::make_shared<ZelActor>());
    bystander->addAnimation(unnamed);
    bystander->play();

    ZelActor actor;
    actor.addAnimation(named);
    actor.addAnimation(unnamed);
    actor.destroy();
    frames(2);
    EXPECT_TRUE(named->hasFrame(0));
    EXPECT_FALSE(unnamed->hasFrame(0));

    ZelAnimation::removeFromCache("Square");
    EXPECT_EQ(errorOf([] { ZelAnimation::fromCache("Square"); }),
              "ZelAnimation: Missing animation 'Square'.");
}

TEST_F(Animation, CutsAPictureRowByRowOrByTheRegionsOfAnAtlas) {
    ZelAnimation flipped;
    flipped.makeFromGraphic(sheet(), 4, 2, 0, 0, true);
    // Each row comes out mirrored: red, green becomes green, red, and blue, red becomes red, blue.
    EXPECT_THAT(colours(flipped), ElementsAre(kGreen, kRed, kRed, kBlue));

    ZelAssetLoader loader;
    // With a width of 4 and no height, a frame takes the full height of the sheet, which gives two
    // frames of 4 by 4.
    loader.addGraphic(sheet(), {}, 4);
    loader.addAtlasA(sheet(), {"sheet.xml", R"(<TextureAtlas>
        <SubTexture name="walkB" x="0" y="2" width="4" height="2"/><Other name="walkC"/>
        <SubTexture name="walka" x="4" y="0" width="4" height="2"/>
        <SubTexture name="jump" x="0" y="0" width="4" height="2"/></TextureAtlas>)"},
                     "atlas");
    // The atlas has to be queued before the entry that cuts from it. The prefix leaves out jump,
    // and walkC is not a SubTexture. Regions are ordered without regard to case, so walka (green)
    // comes before walkB (blue), although a plain byte comparison would put B first.
    loader.addGraphicFromAtlas("atlas", "walk", "walk", -2, -1);
    loader.start();
    EXPECT_THAT(colours(*ZelAnimation::fromCache("sheet.png")), ElementsAre(kRed, kGreen));
    EXPECT_THAT(colours(*ZelAnimation::fromCache("walk")), ElementsAre(kGreen, kBlue));

    const auto actor = group->add(std::make_shared<ZelActor>());
    actor->addAnimationFromCache("walk");
    actor->reset(10, 10);
    frames();
    // The offsets -2 and -1 move the top left corner from 10, 10 to 8, 9.
    EXPECT_EQ(pixelAt(8, 9), kGreen);
    EXPECT_THROW(ZelAtlas(sheet(), "<open"), std::runtime_error);
}

class AssetLoader : public Animation {
protected:
    AssetLoader() {
        loader->eventStart.add([this](ZelAssetLoader&) { events.emplace_back("start"); });
        loader->eventProcess.add(
            [this](ZelAssetLoader&, double done) { events.push_back(ZelValue(done).toString()); });
        loader->eventComplete.add([this](ZelAssetLoader&) { events.emplace_back("complete"); });
    }

    void queue(int count) {
        for (int index = 0; index < count; ++index) loader->addClip(art, "Square", std::to_string(index));
    }

    std::unique_ptr<ZelAssetLoader> loader = std::make_unique<ZelAssetLoader>();
    Lines events;
};

TEST_F(AssetLoader, BakesABatchEvery300MillisecondsAndAnswersAnyOtherStartAtOnce) {
    // An empty queue is answered with a completion at once, without a start event.
    loader->start();
    queue(10);
    loader->setCountPerStep(3);
    EXPECT_THROW(loader->setCountPerStep(0), std::invalid_argument);
    loader->start();
    // This second call comes while the batches are running. It adds a completion right after 0.3
    // and leaves the running work as it was.
    loader->start();
    // Steps fall at 0, 300 and 600 milliseconds and report 3, 6 and 9 of 10 entries. The last
    // entry waits for 900, so it is still missing at 899.
    run.runFor(899ms);
    EXPECT_THAT(events, ElementsAre("complete", "start", "0.3", "complete", "0.6", "0.9"));
    EXPECT_THROW(ZelAnimation::fromCache("9"), std::out_of_range);
    run.runFor(2ms);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(ZelAnimation::fromCache("9")->name, "9");
}

TEST_F(AssetLoader, CachesWhatAPauseBakedOnlyAtItsStepAndNeverForAnEntryReplacedSince) {
    queue(4);
    loader->setCountPerStep(2);
    loader->start();
    run.runFor(100ms);
    EXPECT_THROW(ZelAnimation::fromCache("2"), std::out_of_range);
    // The new entry for key 3 makes the queue five long, so the second step reports 4 / 5 = 0.8. A
    // Square baked for that key during the pause must not reach the cache in place of the Slider.
    loader->addClip(art, "Slider", "3");
    run.runFor(201ms);
    EXPECT_EQ(ZelAnimation::fromCache("2")->frames().size(), 1);
    EXPECT_EQ(ZelAnimation::fromCache("3")->frames().size(), 5);
    run.runFor(300ms);
    EXPECT_THAT(events, ElementsAre("start", "0.5", "0.8", "complete"));
}

TEST_F(AssetLoader, IsIdleAfterAFailedStepAndDoesNotReportWhatItNeverBaked) {
    loader->addGraphicFromAtlas("missing", "walk");
    queue(1);
    const auto start = [this] { loader->start(); };
    EXPECT_EQ(errorOf(start),
              "Atlas with key \"missing\" not found. Add atlasinto list before to making animations.");
    // A loader still marked as running would answer with a completion here. Instead it starts
    // again and fails again, hence two start events and nothing after them.
    EXPECT_NE(errorOf(start), "no error");
    run.runFor(1s);
    EXPECT_THAT(events, ElementsAre("start", "start"));

    // Queuing a clip under the same key replaces the entry that failed, so the next start can
    // finish.
    loader->addClip(art, "Slider", "walk");
    start();
    EXPECT_EQ(events.back(), "complete");
    EXPECT_NO_THROW(ZelAnimation::fromCache("0"));
}

TEST_F(AssetLoader, StopsWhereABakesLogLineEndsItAndCachesNoneOfTheEntriesThatWentWithIt) {
    for (const bool inPause : {false, true}) {
        for (const bool freed : {false, true}) {
            // The cache outlives each pass, so the row is part of the key and keeps one pass from
            // finding the clips of another.
            const std::string row =
                std::string(inPause ? "pause " : "step ") + (freed ? "freed " : "destroyed ");
            SCOPED_TRACE(row);
            loader = std::make_unique<ZelAssetLoader>();
            for (int index = 0; index < 4; ++index)
                loader->addClip(art, "Square", row + std::to_string(index));
            loader->setCountPerStep(2);
            // When armed before start, the first log line of entry 0 ends the loader inside its
            // step. When armed after start, entries 0 and 1 are cached already and the line comes
            // from baking ahead in the pause.
            bool armed = !inPause;
            ZelG::bakeLog = [&](const std::string& /*line*/) {
                if (!std::exchange(armed, false)) return;
                if (freed) {
                    loader.reset();
                } else {
                    loader->destroy();
                }
            };
            loader->start();
            armed = true;
            run.runFor(1s);

            const auto isCached = [&](int index) {
                return errorOf([&] { ZelAnimation::fromCache(row + std::to_string(index)); }) == "no error";
            };
            // Entry 0 is cached even if its own log line ended the loader; the entries after the
            // point of ending are not.
            EXPECT_TRUE(isCached(0));
            EXPECT_EQ(isCached(1), inPause);
            EXPECT_FALSE(isCached(2) || isCached(3));
        }
    }
}

TEST_F(AssetLoader, MayBeFreedByAnyOfItsListeners) {
    for (int signal = 0; signal < 3; ++signal) {
        loader = std::make_unique<ZelAssetLoader>();
        // The last step reports completion without progress, so the queue has to need more than
        // one step for the process listener to run.
        queue(11);
        if (signal == 0) loader->eventStart.add([this](ZelAssetLoader&) { loader.reset(); });
        if (signal == 1) loader->eventProcess.add([this](ZelAssetLoader&, double) { loader.reset(); });
        if (signal == 2) loader->eventComplete.add([this](ZelAssetLoader&) { loader.reset(); });
        loader->start();
        run.runFor(1s);
        EXPECT_EQ(loader, nullptr) << signal;
    }
}

}  // namespace
}  // namespace zelkova
