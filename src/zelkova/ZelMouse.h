#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classic/MouseEvent.h"
#include "zelkova/ZelButtonState.h"
#include "zelkova/ZelPoint.h"
#include "zelkova/signals/ZelTypedSignal.h"

namespace zelkova {

class ZelActor;
class ZelCamera;

/// The pointer, as a state that holds for a whole frame. As a point it is the pointer's world position.
///
/// A tap travels to the game in four steps, each with a rule of its own:
///
/// 1. The platform (`platform::DeviceInput`) passes presses, moves and releases on as they come, but holds a
///    release back until a frame has seen the press before it. So the shortest tap still reads as pressed for
///    a frame, and a button that acts on its press does not miss it.
/// 2. The framework hears the pointer only where it lands on the stage itself (`Zelkova`). A press aimed at
///    something that lies over the game, such as an advert or the container's overlay for resuming, is not
///    the game's.
/// 3. `update`, at the start of each frame, folds what came since the last one into the state that
///    `isPressed`, `isDown` and `isReleased` read for the whole frame; `pressCount` tells one press from the
///    next. A press that came since the last frame reads as pressed, also where a release went before it:
///    the second of two quick taps is not taken for a held pointer.
/// 4. A button ignores a press that began before it was made, up to its release (`ZelButton`): the press
///    that built a screen does not also press what that screen puts in the same place. By the number of the
///    press that it holds, it sees the release that a new press hides within one frame.
class ZelMouse : public ZelPoint {
public:
    /// The values of `slider`.
    static constexpr int kStill = -1;
    static constexpr int kMoving = 0;

    ZelMouse();

    void destroy() {}

    /// Gives the cursor actor a cached animation; the first one is its default.
    void makeCursor(const std::string& animation, int offsetX = 0, int offsetY = 0);
    void show();
    void hide();
    /// Without a name, back to the default.
    void changeCursor(const std::optional<std::string>& animation = {});

    /// In pixels from the corner of the design area. Null stands for the current camera.
    ZelPoint getScreenPosition(const ZelCamera* camera = nullptr) const;
    ZelPoint getWorldPosition(const ZelCamera* camera = nullptr) const;

    /// Once a frame, with the pointer's position on the stage.
    void update(double stageX, double stageY);
    void draw();
    void reset();

    bool isDown() const { return _button.isDown(); }
    bool isPressed() const { return _button.isPressed(); }
    bool isReleased() const { return _button.isReleased(); }
    /// A turn reads for two frames.
    bool isWheelDown() const { return _currentWheel < 0; }
    bool isWheelUp() const { return _currentWheel > 0; }
    /// How many presses have begun, which tells one from the next.
    unsigned pressCount() const { return _pressCount; }

    void mouseDownHandler(const platform::classic::MouseEvent& event);
    void mouseUpHandler(const platform::classic::MouseEvent& event);
    void mouseWheelHandler(const platform::classic::MouseEvent& event);

    /// The screen positions of the last three frames at most, oldest first.
    std::vector<ZelPoint> lastPositions;
    /// Whether the pointer moves, with or without its button.
    int slider = kMoving;
    /// Where the last press was dispatched.
    std::weak_ptr<platform::EventDispatcher> target;
    int wheelDelta = 0;
    int screenX = 0;
    int screenY = 0;
    std::shared_ptr<ZelActor> cursor;
    std::optional<std::string> defCursorAnim;

    /// As the events arrive, between frames.
    ZelTypedSignal<> eventDown;
    ZelTypedSignal<> eventUp;

private:
    void updateSwipe();
    void updateCursor();
    void updateWheel();

    ZelPoint _globalScreenPos;
    ZelPoint _cursorOffset;
    ZelButtonState _button;
    unsigned _pressCount = 0;
    int _currentWheel = 0;
    int _lastWheel = 0;
};

}  // namespace zelkova
