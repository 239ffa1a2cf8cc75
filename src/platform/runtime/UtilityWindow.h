#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Domain.h"
#include "platform/runtime/Geometry.h"

namespace platform {

namespace classic {
class Stage;
}

class Screen;

/// A second window, of a fixed size, with an unscaled stage of its own. It closes when it is destroyed;
/// closing it by hand leaves the app running.
class UtilityWindow : private Domain::Member {
public:
    /// Whether this run offers second windows.
    static bool isSupported();

    UtilityWindow(std::string title, Size size);
    ~UtilityWindow() override;

    classic::Stage& stage() const;
    /// Shows the window.
    void activate();

private:
    void hide();
    void onDomainStop() override { hide(); }
    void onDomainRelease() override { _screen.reset(); }

    std::string _title;
    std::shared_ptr<Screen> _screen;
};

}  // namespace platform
