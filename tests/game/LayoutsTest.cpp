#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/LevelManager.h"
#include "game/symbols/Symbols.h"
#include "support/TestRun.h"

namespace game {
namespace {

using platform::classic::MovieClip;

/// A piece's name; for a balk its symbol, and for a pin with a motor that of a plain one.
std::string kindOf(const MovieClip& piece) {
    if (piece.name() == "WoodBalk") return piece.symbolName();
    return piece.name().starts_with("PivotMotor_") ? "Pivot" : piece.name();
}

class LayoutsTest : public testing::Test {
protected:
    std::vector<std::shared_ptr<MovieClip>> piecesOf(int level) const {
        course->gotoAndStop(level);
        std::vector<std::shared_ptr<MovieClip>> pieces;
        for (const auto& child : dynamic_cast<MovieClip&>(*course->getChildByName("Level")).children()) {
            if (auto piece = std::dynamic_pointer_cast<MovieClip>(child)) pieces.push_back(std::move(piece));
        }
        return pieces;
    }

    support::TestRun run;
    std::shared_ptr<MovieClip> course = Symbols::create("Levels");
};

TEST_F(LayoutsTest, EveryLevelHasOneEyeOneMonsterThreeStarsAndBalksOfTheirOwnSize) {
    ASSERT_EQ(course->totalFrames(), LevelManager::totalLevels);
    for (int level = 1; level <= LevelManager::totalLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::map<std::string, int> counts;
        for (const auto& piece : piecesOf(level)) {
            ++counts[piece->name()];
            // The body would be stretched, and the picture not.
            if (piece->name() == "WoodBalk") {
                EXPECT_TRUE(piece->scaleX() == 1 && piece->scaleY() == 1);
            }
        }
        EXPECT_EQ(counts["Hero"], 1);
        EXPECT_EQ(counts["Target"], 1);
        EXPECT_EQ(counts["Star"], 3);
        // A beetle is remembered by its level.
        EXPECT_LE(counts["mc_Bug"], 1);
    }
}

TEST_F(LayoutsTest, HidesFiveBeetlesAndUsesEveryKindOfPieceAndNoOther) {
    std::multiset<std::string> pieces;
    for (int level = 1; level <= LevelManager::totalLevels; ++level) {
        for (const auto& piece : piecesOf(level)) pieces.insert(kindOf(*piece));
    }
    EXPECT_EQ(pieces.count("mc_Bug"), 5U);
    // The builder passes over a name that it does not know.
    // clang-format off
    EXPECT_THAT(std::set(pieces.begin(), pieces.end()), testing::UnorderedElementsAreArray({
        "Hero", "Target", "Star", "mc_Bug", "Spikes", "Platform", "PlatformSticky", "mc_PlatformSkin", "ZBox",
        "MagnetOn", "MagnetOff", "MotorCircleL", "MotorCircleR", "RopeCatcher", "Water", "mc_WoodBalk_2",
        "mc_WoodBalk_3", "mc_WoodBalk_4", "mc_WoodBalk_5", "Pivot", "Pivot2", "PivotFree"}));
    // clang-format on
}

}  // namespace
}  // namespace game
