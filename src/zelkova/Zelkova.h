#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gpu/EnterFrameEvent.h"
#include "zelkova/ZelState.h"

namespace zelkova {

/// The framework's root and its frame loop: in each frame it takes the input, runs the current state and
/// draws the state's entities once for each camera.
///
/// It needs a GPU display and `ZelG::nativeStage`, and has frames once it lies on that display's stage.
class Zelkova : public platform::gpu::Sprite {
public:
    using StateMaker = std::function<std::shared_ptr<ZelState>()>;

    static constexpr int kInitialFps = 30;
    /// Frames a second over the last window of more than a second, and by the last frame alone.
    static inline int FPS = kInitialFps;
    static inline int mFPS = kInitialFps;

    /// Fills `ZelG`, switches to the initial state and starts, all within the call.
    explicit Zelkova(const StateMaker& initialState = {}, unsigned frameRate = 35,
                     bool useSystemCursor = true);
    ~Zelkova() override;

    /// Switch the frame step on and off; the frame rate is measured all the same.
    void start();
    void stop();
    /// Destroys the current state, then creates the new one. A state that adds no camera is given one.
    void switchState(std::shared_ptr<ZelState> newState);

    const std::shared_ptr<ZelState>& state() const { return _state; }
    /// Those that the render pass walks.
    static const Slots<ZelCamera>& cameras();
    /// As given to the constructor; the framework does not apply it.
    unsigned frameRate() const { return _frameRate; }

protected:
    virtual void enterFrameHandler();
    virtual void update();
    virtual void Render();

private:
    friend class ZelG;

    void create(const StateMaker& initialState);
    void listenToInput();
    void applyDefaultCameraRule();
    void onEnterFrame(double passedTime);
    void drawThrough(ZelCamera& camera);

    std::shared_ptr<ZelState> _state;
    std::shared_ptr<ZelCamera> _defaultCamera;
    unsigned _frameRate;
    bool _useSystemCursor;
    std::uint32_t _total = 0;  // the clock at the last frame step, in milliseconds
    int mFrameCount = 0;
    double mTotalTime = 0;

    platform::Listener<platform::gpu::EnterFrameEvent> _frameStep{[this] { enterFrameHandler(); }};
    std::vector<platform::AnyListener> _inputListeners;
};

}  // namespace zelkova
