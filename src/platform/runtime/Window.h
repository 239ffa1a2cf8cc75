#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/classic/Pixels.h"
#include "platform/classic/StageInput.h"
#include "platform/runtime/Quad.h"

namespace platform {

class DeviceInput;

/// All that a screen shows at one moment, bottom first.
struct Picture {
    Size size;
    /// 0xRRGGBB.
    std::uint32_t background;
    std::span<const Quad> quads;
    const classic::Pixels& overlay;
    /// Where the overlay's pixels lie in the picture's, where they are not transparent, and where they
    /// differ from those of the picture before.
    classic::PixelRect overlayArea;
    classic::PixelRect inked;
    classic::PixelRect changed;
};

/// A window of the desktop. It shows a picture whole, whatever size the player gives it, and hands its
/// input on in that picture's pixels.
class Window {
public:
    enum class Kind : std::uint8_t { resizable, fullScreen, utility, offscreen };

    static constexpr double kStandardDpi = 96;

    /// Throws std::runtime_error when there is no display, or no renderer for it.
    static std::unique_ptr<Window> open(Kind kind, const std::string& title, Size size, DeviceInput& input);

    virtual ~Window() = default;

    /// On a high-density display, more than the size that was asked for.
    virtual Size pixelSize() const = 0;
    /// Returns the size in pixels that the window is going to have.
    virtual Size resize(Size size) = 0;
    virtual double dpi() const = 0;
    virtual void setVisible(bool isVisible) = 0;
    /// Nothing hides the pointer.
    virtual void setCursor(std::optional<classic::Cursor> cursor) = 0;
    virtual void setKeepsAwake(bool keepsAwake) = 0;

    /// Hands on what has happened to this window and to every other. For the main window only.
    virtual void pollEvents() = 0;

    /// Whether it is worth drawing at all: neither hidden nor minimised.
    virtual bool isShowing() const = 0;
    /// Whether the last picture has been lost: uncovered, resized, or gone with the device.
    virtual bool isDamaged() const = 0;
    virtual void show(const Picture& picture) = 0;
    /// Renders the picture at its own size, without showing it.
    virtual classic::Pixels capture(const Picture& picture) = 0;
};

}  // namespace platform
