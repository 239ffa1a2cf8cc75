/*
 * Guards the wording of the game's symbols and the room it has in its boxes. Each symbol is
 * created by name and stepped through its frames, while legibleTexts() walks the tree of children
 * and gathers the texts that fit. A text that is too wide is left out, so it fails in the same way
 * as one that is absent.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "game/symbols/Symbols.h"
#include "platform/classic/TextField.h"
#include "support/TestRun.h"

namespace game {
namespace {

using platform::classic::DisplayObject;
using platform::classic::TextField;

/// The texts on a clip at any depth, but for those that run out of their boxes.
std::string legibleTexts(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        // Compares widths alone, with the inset added on one side. A text that exactly fills its
        // box still counts as fitting.
        const bool fits = TextField::kInset + field->textWidth() <= field->bounds().width;
        // The line feed keeps neighbouring fields apart, so that an expected text cannot be pieced
        // together from the end of one and the start of the next.
        return fits ? field->text() + "\n" : "";
    }
    std::string texts;
    if (const auto* clip = dynamic_cast<const platform::classic::Sprite*>(&object)) {
        for (const auto& child : clip->children()) texts += legibleTexts(*child);
    }
    // Stays empty for an object that is neither a text field nor a sprite, and for a sprite
    // without children.
    return texts;
}

TEST(SymbolsTest, FacesAndHintsShowTheirWholeTextsOnEveryFrame) {
    const support::TestRun run;
    // A symbol may be listed more than once, as the credits are, when several of its texts matter.
    // Each pair is checked on a fresh clip.
    const std::pair<const char*, const char*> texts[] = {
        {"mc_PlayButtonMenu", "PLAY"},
        {"mc_AchievementsButtonMenu", "Achievements"},
        {"mc_MoreGamesButtonMenu", "More Games"},
        {"mc_CreditsButtonMenu", "Credits"},
        {"mc_QuitButtonMenu", "Quit"},
        {"mc_MainMenuButton", "Menu"},
        {"mc_MainMenuButtonBroun", "Menu"},
        {"mc_NextLevelButton", "Next"},
        {"mc_NextReplayButtonBroun", "Replay"},
        {"mc_Cup0", "NO CUP"},
        {"mc_Cup1", "BRONZE CUP"},
        {"mc_Cup2", "SILVER CUP"},
        {"mc_Cup3", "GOLD CUP"},
        {"mc_NextButton", "Skip this level"},
        {"mc_AchievementsButton", "Achievements"},
        {"SwitchHint", "Click for switch On/Off"},
        {"CutWebHint", "Slide to cut the web"},
        {"TapHint", "Click here"},
        {"HoldHint", "Push and hold"},
        {"mc_CreditsInformation", "Programming by:"},
        {"mc_CreditsInformation", "Graphics & Design by:"},
        {"mc_CreditsInformation", "Music by:"},
        {"mc_CreditsInformation", "Special thanks to:"},
    };
    for (const auto& [symbol, text] : texts) {
        const auto clip = Symbols::create(symbol);
        // Frames are numbered from 1, so the last one is totalFrames() itself.
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
            EXPECT_THAT(legibleTexts(*clip), testing::HasSubstr(text)) << symbol << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace game
