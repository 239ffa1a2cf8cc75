#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/classic/MouseEvent.h"
#include "platform/classic/TextField.h"
#include "zelkova/debug/ZelSysButton.h"

namespace zelkova {

/// Base of the debug windows: a dark body under a title bar with a close button. A press raises the
/// window, and its title bar drags it. It is hidden at first.
class ZelWindow : public platform::classic::Sprite {
public:
    static constexpr const char* FONT_NAME = "system";
    static constexpr int FONT_SIZE = 8;
    static constexpr int kTitleBarHeight = 14;  // pixels

    /// The window lies in `container` while it is shown.
    ZelWindow(const std::shared_ptr<Sprite>& container, int x, int y, int width, int height);

    virtual void show();
    void hide();
    void setTitle(std::string_view title) { _tfTitle->setText(title); }

protected:
    using TextField = platform::classic::TextField;
    using TextFormat = platform::classic::TextFormat;

    static constexpr std::uint32_t kGray = 0x5E5F5F;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    static TextFormat formatIn(std::uint32_t color) {
        return {.font = FONT_NAME, .size = FONT_SIZE, .color = color};
    }
    static void appendIn(TextField& field, std::string_view text, std::uint32_t color);

    /// An empty line of text that cannot be selected, beneath the close button.
    std::shared_ptr<TextField> makeLabel(int x, int y, const TextFormat& format);
    void addBeneathCloseButton(std::shared_ptr<DisplayObject> child);
    /// Draws the frame at the current size.
    void draw();
    virtual void onClose() { hide(); }

    int _width;
    int _height;
    std::shared_ptr<ZelSysButton> _btnClose = std::make_shared<ZelSysButton>(ZelSysButton::CLOSE);

private:
    void onMouseDown(const platform::classic::MouseEvent& event);
    void onMouseMove(const platform::classic::MouseEvent& event);
    platform::Point inContainer(const platform::classic::MouseEvent& event) const;

    std::weak_ptr<Sprite> _container;
    std::shared_ptr<TextField> _tfTitle;
    /// Where in the window the pointer holds it, during a drag.
    std::optional<platform::Point> _grip;
};

}  // namespace zelkova
