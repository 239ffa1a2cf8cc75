/*
 * Checks how long the lids of ScreenFade move and rest, by counting process events between
 * completions. Three movements are begun, and the last is cut short by Refresh, so two completions
 * must be recorded.
 */
#include <utility>
#include <vector>

#include "GameRun.h"
#include "game/screens/ScreenFade.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(ScreenFadeTest, AMovementCompletesOnceAfterTheLidsHaveRestedUnlessTheyAreSnapped) {
    GameRun run;
    int ticks = 0;
    std::vector<std::pair<ScreenFade::State, int>> completions;
    ScreenFade::eventProcess.add([&] { ++ticks; });
    // Taking the count and setting it to zero in one step gives each completion its own number of
    // ticks.
    ScreenFade::eventComplete.add(
        [&](ScreenFade::State state) { completions.emplace_back(state, std::exchange(ticks, 0)); });

    // Lids that are at their end already, and lids that reach it in one tick, only rest.
    ScreenFade::BeginOpenEye();
    run.settle();
    ScreenFade::Refresh(ScreenFade::OPEN_EYE, ZelG::height);
    ScreenFade::BeginCloseEye();
    run.settle();
    EXPECT_FALSE(run.hears("eyeClose"));

    ScreenFade::Refresh(ScreenFade::OPEN_EYE, 20);
    ScreenFade::BeginCloseEye();
    EXPECT_TRUE(run.until([&] { return run.hears("eyeClose"); }));
    // The sound is heard before the rest has begun to count, so the Refresh below interrupts a
    // movement that has not completed. Thirty more frames would reveal a late completion as a
    // third entry.
    EXPECT_EQ(ScreenFade::delayCounter(), 0);
    ScreenFade::Refresh(ScreenFade::OPEN_EYE);
    run.frames(30);
    EXPECT_THAT(completions,
                ElementsAre(std::pair{ScreenFade::OPEN_EYE, 4}, std::pair{ScreenFade::CLOSE_EYE, 4}));
}

}  // namespace
}  // namespace game
