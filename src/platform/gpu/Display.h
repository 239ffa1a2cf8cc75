#pragma once

#include <memory>
#include <vector>

#include "platform/gpu/Stage.h"
#include "platform/runtime/ScreenLayer.h"

namespace platform::classic {
class Sprite;
class Stage;
}  // namespace platform::classic

namespace platform::gpu {

class Statistics;

/// A GPU display list, shown in a viewport beneath everything on the classic stage. It leaves the screen,
/// and lets go of its tree, when it is destroyed or when the module that made it goes.
class Display final : public EventDispatcher, private ScreenLayer, private Domain::Member {
public:
    using RootMaker = Callback<std::shared_ptr<Sprite>()>;

    /// The root has been made and lies on the stage.
    static constexpr EventType<Event> kRootCreated{"rootCreated"};

    /// The root is made by the event loop, just after the call. `viewport` is in the classic stage's units.
    static std::shared_ptr<Display> create(RootMaker makeRoot, classic::Stage& nativeStage,
                                           const Rect& viewport);
    /// The display made last that is still there. Throws std::logic_error when there is none.
    static Display& current();

    ~Display() override;

    const Rect& viewport() const { return _viewport; }
    /// As large as the viewport until it is told otherwise.
    Stage& stage() const { return *_stage; }
    /// Null until it has been made.
    const std::shared_ptr<Sprite>& root() const { return _root; }
    /// A sprite on the classic stage that covers the viewport in the units of this display's stage.
    classic::Sprite& overlay() const { return *_overlay; }

    /// A display is made stopped. Stopped, it shows its tree as it stands, but has no frames and no keys,
    /// and its time stands still.
    void start() { _isStarted = true; }
    void stop() { _isStarted = false; }
    bool isStarted() const { return _isStarted; }

    /// Calls the function once, in the first frame by which `seconds` of this display's time have passed.
    void delayCall(Callback<void()> call, double seconds);

    /// The frame rate, the memory in use and the number of pictures drawn, in the top left corner.
    bool showsStatistics() const { return _statistics != nullptr; }
    void setShowsStatistics(bool shows);

private:
    struct DelayedCall {
        Duration due;
        Callback<void()> call;
    };

    Display(classic::Stage& nativeStage, const Rect& viewport);

    void createRoot(const RootMaker& makeRoot);
    void runDueCalls();
    void leaveScreen();
    Matrix stageToNative() const;
    void placeOverlay();

    void advance(Duration passedTime) override;
    void draw(const Matrix& stageToScreen, std::vector<Quad>& quads) override;
    void onDomainStop() override;
    void onDomainRelease() override;

    Rect _viewport;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<Sprite> _root;
    std::shared_ptr<classic::Sprite> _overlay;
    std::unique_ptr<Statistics> _statistics;
    std::vector<AnyListener> _inputRelays;
    std::vector<DelayedCall> _delayedCalls;  // soonest first
    Duration _time{0};
    bool _isStarted = false;
};

}  // namespace platform::gpu
