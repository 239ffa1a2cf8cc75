#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Window.h"
#include "platform/runtime/sdl/SdlRenderer.h"
#include "platform/runtime/sdl/SdlVideo.h"

namespace platform {

class SdlWindow final : public Window {
public:
    SdlWindow(Kind kind, const std::string& title, Size size, DeviceInput& input);

    Size pixelSize() const override { return _renderer->outputSize(); }
    Size resize(Size size) override;
    double dpi() const override;
    void setVisible(bool isVisible) override;
    void setCursor(std::optional<classic::Cursor> cursor) override;
    void setKeepsAwake(bool keepsAwake) override;

    void pollEvents() override;

    bool isShowing() const override;
    bool isDamaged() const override { return _isDamaged; }
    void show(const Picture& picture) override;
    classic::Pixels capture(const Picture& picture) override;

private:
    void setIcon();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void updateActivation();
    double pixelsPerPoint() const;
    Point toPicture(int x, int y) const;

    Kind _kind;
    DeviceInput& _input;
    SdlVideo _video;
    SdlHandle<SDL_Window> _window;
    /// Made again when the device is reset; there from the constructor on.
    std::unique_ptr<SdlRenderer> _renderer;
    /// By `classic::Cursor`, each made when it is first needed.
    std::array<SdlHandle<SDL_Cursor>, 3> _cursors;
    Size _pictureSize;
    bool _isDamaged = true;
    bool _isInFront = true;
    /// Counts the polls since one of our windows last had the focus; empty until one has had it.
    std::optional<int> _unfocusedPolls;
};

}  // namespace platform
