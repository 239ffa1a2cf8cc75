#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/classic/Sprite.h"

namespace platform::classic {

class StageInput;
class StageOverlay;
class TextField;

/// How the stage is fitted to a screen of another size: whole, not at all, filling it with the overflow
/// cropped, or stretched.
enum class StageScaleMode : std::uint8_t { showAll, noScale, noBorder, exactFit };
enum class StageAlign : std::uint8_t { center, topLeft, bottom };
enum class StageQuality : std::uint8_t { low, medium, high, best };
enum class StageOrientation : std::uint8_t { upright, rotatedLeft, rotatedRight, upsideDown };

std::string_view toText(StageScaleMode mode);
std::string_view toText(StageQuality quality);
std::string_view toText(StageOrientation orientation);

/// The root of a window's classic display list, which is drawn above the GPU display list.
///
/// The game lies beneath everything on the stage, so its input is that whose target is the stage itself.
class Stage final : public Sprite {
public:
    /// `stageWidth()` or `stageHeight()` has changed.
    static constexpr EventType<Event> kResize{"resize"};
    static constexpr EventType<Event> kActivate{"activate"};
    static constexpr EventType<Event> kDeactivate{"deactivate"};
    static constexpr EventType<Event> kEnterFrame{"enterFrame"};

    /// The screen has the same size at first.
    explicit Stage(Size size);
    ~Stage() override;

    /// The size that the stage was made with, or the screen's while it is not scaled.
    int stageWidth() const { return stageSize().width; }
    int stageHeight() const { return stageSize().height; }
    Size stageSize() const;

    double frameRate() const { return _frameRate; }
    /// Held between 0.01 and 1000 frames a second; NaN is ignored.
    void setFrameRate(double framesPerSecond);
    StageScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(StageScaleMode mode);
    StageAlign align() const { return _align; }
    void setAlign(StageAlign align) { _align = align; }
    /// Low quality scales bitmaps with a cheaper filter. Outlines are always smooth.
    StageQuality quality() const { return _quality; }
    void setQuality(StageQuality quality) { _quality = quality; }
    StageOrientation orientation() const { return _orientation; }
    void setOrientation(StageOrientation orientation) { _orientation = orientation; }

    /// Where the pointer last was in an event that targeted the stage itself.
    double mouseX() const { return _mousePosition.x; }
    double mouseY() const { return _mousePosition.y; }

    TextField* focus() const { return _focus; }
    /// Null, or a field on this stage.
    void setFocus(TextField* field);

    // For the window that shows the stage.

    Size screenSize() const { return _screenSize; }
    void setScreenSize(Size size);
    /// As if the stage had been made with this size.
    void setSize(Size size);
    Matrix stageToScreen() const;
    /// Advances the playing clips, then dispatches `kEnterFrame`.
    void advanceFrame();
    StageInput& input() { return *_input; }
    StageOverlay& overlay() { return *_overlay; }

private:
    friend class Sprite;
    friend class StageInput;

    void forget(DisplayObject& leaving);

    Size _size;
    Size _screenSize;
    double _frameRate = 30;
    StageScaleMode _scaleMode = StageScaleMode::showAll;
    StageAlign _align = StageAlign::center;
    StageQuality _quality = StageQuality::high;
    StageOrientation _orientation = StageOrientation::upright;
    Point _mousePosition;
    TextField* _focus = nullptr;
    std::unique_ptr<StageInput> _input;
    std::unique_ptr<StageOverlay> _overlay;
};

}  // namespace platform::classic
