/*
 * Checks the loop around a state: frame time, measured rates, switching states, cameras, and the
 * static values shared through ZelG. A display frame sets the elapsed time, updates the current
 * state and draws it once through each live camera. As those statics reach beyond a single object,
 * the last test ends the run's root domain and expects their starting values back.
 */
#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Framework.h"
#include "zelkova/ZelCamera.h"
#include "zelkova/ZelMouse.h"
#include "zelkova/ZelSoundManager.h"

namespace zelkova {
namespace {

using FrameLoop = Framework;

// Hands the state's calls to hooks that a test sets; the update hook runs before the base update
// and may switch to another state from there.
struct ScriptedState : ZelState {
    void create() override { onCreate(); }
    void destroy() override { onDestroy(); }
    void update() override {
        onUpdate();
        ZelState::update();
    }

    ZelHook<> onCreate;
    ZelHook<> onDestroy;
    ZelHook<> onUpdate;
};

TEST_F(FrameLoop, CapsALongFrameBeforeItScalesIt) {
    ZelG::timeScale = 2;
    app.stage().setFrameRate(50);
    frames(3);
    // At 50 frames a second a frame lasts 0.02 seconds, under the cap, and doubles to 0.04.
    EXPECT_DOUBLE_EQ(ZelG::elapsed, 0.04);

    root->stop();
    ZelG::elapsed = -1;
    frames(10);
    EXPECT_EQ(ZelG::elapsed, -1);
    root->start();
    frames();
    // The long frame is cut to 0.0333333 first and then doubled. Capping after the scaling would
    // give half of this.
    EXPECT_DOUBLE_EQ(ZelG::elapsed, 2 * 0.0333333);
}

TEST_F(FrameLoop, MeasuresTheRateOverMoreThanASecondAndByTheLastFrame) {
    root->stop();
    for (int count = 0; count < 4; ++count) display->stage().broadcastEnterFrame(0.25);
    // Four frames make exactly one second, which is not enough to replace the FPS of 30, whereas
    // mFPS follows the last frame: 1 / 0.25 = 4.
    EXPECT_THAT((std::array{Zelkova::FPS, Zelkova::mFPS}), ElementsAre(30, 4));
    display->stage().broadcastEnterFrame(0.25);
    display->stage().broadcastEnterFrame(0);
    // The fifth frame brings the time to 1.25 seconds, and 5 / 1.25 = 4. A frame of zero length
    // gives 0 in place of a division by zero.
    EXPECT_THAT((std::array{Zelkova::FPS, Zelkova::mFPS}), ElementsAre(4, 0));
    frames(2);
    EXPECT_EQ(Zelkova::mFPS, 30);
}

TEST_F(FrameLoop, GivesADefaultCameraOnlyToAStateWithoutOne) {
    const std::shared_ptr<ZelCamera> firstDefault = ZelG::camera;
    EXPECT_TRUE(firstDefault->fillBackground);

    const auto own = std::make_shared<ZelCamera>(0, 0, 100, 100);
    auto state = std::make_shared<ScriptedState>();
    state->onCreate = [&] { ZelG::addCamera(own); };
    state->onDestroy = [&] { own->destroy(); };
    state->onUpdate = [] { ZelG::switchState(std::make_shared<ZelState>()); };
    const std::weak_ptr<ZelState> watched = ZelG::switchState(std::move(state));
    // The first default camera leaves slot 0 empty, and the state's own camera stands in slot 1,
    // so no default is added. After the next switch a new default takes slot 0 and slot 1 is
    // empty.
    EXPECT_THAT(ZelG::cameras, ElementsAre(nullptr, own));
    EXPECT_EQ(firstDefault->buffer, nullptr);

    frames(2);
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(ZelG::cameras, ElementsAre(ZelG::getCamera(), nullptr));
    EXPECT_TRUE(ZelG::camera->fillBackground);
    EXPECT_EQ(root->numChildren(), 1);
}

TEST_F(FrameLoop, RefusesACameraBeforeThereIsAState) {
    // This object has no state factory, which leaves no current state for a camera to join.
    const Zelkova stateless;
    EXPECT_EQ(errorOf([] { ZelG::addCamera(std::make_shared<ZelCamera>(0, 0, 1, 1)); }),
              "Before adding the Camera need to initialize game state.");
}

TEST_F(FrameLoop, DrawsThroughLiveCamerasOnlyAndCountsWhatItDoes) {
    const auto shown = addActor("Square");
    addActor("Square")->setVisible(false);
    frames();
    EXPECT_THAT((std::array{ZelG::numOfActive(), ZelG::numOfVisible(), shown->depth()}),
                ElementsAre(3, 1, 1));
    ZelG::camera->kill();
    frames();
    EXPECT_EQ(ZelG::numOfVisible(), 0);
}

TEST_F(FrameLoop, DrawsThroughACameraThatADrawAddsFromTheNextRenderOn) {
    struct CameraAdder : ZelEntity {
        void draw(ZelCamera& /*camera*/) override {
            ++draws;
            if (!added) ZelG::addCamera(added = std::make_shared<ZelCamera>(0, 0, 10, 10));
        }
        std::shared_ptr<ZelCamera> added;
        int draws = 0;
    };
    const auto adder = group->add(std::make_shared<CameraAdder>());
    frames();
    EXPECT_EQ(adder->draws, 1);
    frames();
    // The first frame draws once, through the camera it started with; the second draws through
    // both, 1 + 2 = 3.
    EXPECT_EQ(adder->draws, 3);
}

TEST_F(FrameLoop, LeavesNothingToTheNextRun) {
    addActor("Square");
    ZelG::defGang = group;
    ZelSoundManager::isMusicEnabled = false;
    frames(3);
    run.runtime().rootDomain().release();
    EXPECT_THROW(ZelAnimation::fromCache("Square"), std::out_of_range);
    EXPECT_TRUE(ZelSoundManager::isMusicEnabled);
    EXPECT_FALSE(ZelG::defGang || ZelG::mouse || ZelG::camera || ZelG::log || ZelG::state());
    EXPECT_THAT((std::array{ZelG::numOfActive(), ZelG::numOfVisible(), ZelG::numOnScreen(),
                            ZelEntity::DEPTH_ID, ZelG::width, ZelG::shiftX, Zelkova::FPS}),
                ElementsAre(0, 0, 0, 0, 0, 0, 30));
    // The fixture had set timeScale to 1, so 0.75 shows that the starting value is back.
    EXPECT_THAT((std::array{ZelG::scale, ZelG::timeScale, ZelG::elapsed}), ElementsAre(1, 0.75, 1));
    EXPECT_EQ(ZelG::nativeStage, nullptr);
}

}  // namespace
}  // namespace zelkova
