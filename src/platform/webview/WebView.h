#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/classic/Bitmap.h"
#include "platform/classic/Sprite.h"
#include "platform/net/Fetch.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/Timer.h"

namespace platform {

namespace classic {
class MouseEvent;
}
class WebPage;

/// The page is about to go to `location`; `preventDefault` keeps it where it is.
class LocationEvent : public Event {
public:
    static constexpr EventType<LocationEvent> kLocationChanging{"locationChanging"};

    explicit LocationEvent(std::string location)
        : Event(kLocationChanging, false, true), location(std::move(location)) {}

    std::string location;
};

/// Shows a page from the web in a rectangle of the stage; the wheel or a drag scrolls it. It runs no scripts
/// and reads no local file. A load ends in `kComplete` or `ErrorEvent::kLoadError`.
/// Like every display object it is made with std::make_shared.
class WebView : public classic::Sprite {
public:
    static constexpr EventType<Event> kComplete{"complete"};

    WebView();
    ~WebView() override;

    /// In stage coordinates.
    void setViewPort(const Rect& viewPort);
    /// Lays the view over everything on that stage; null takes it off.
    void setStage(classic::Stage* stage);

    void loadURL(const std::string& address);

private:
    void open(const Reply& reply);
    void refresh();
    void repaint();
    void scrollTo(double y);
    std::optional<std::string> linkUnder(const classic::MouseEvent& event) const;

    void onPress(const classic::MouseEvent& event);
    void onMove(const classic::MouseEvent& event);
    void onClick(const classic::MouseEvent& event);

    Size _size;
    std::shared_ptr<classic::Bitmap> _picture = std::make_shared<classic::Bitmap>();

    Fetch _fetch;
    std::unique_ptr<WebPage> _page;
    Timer _refreshTimer;
    Duration _openedAt{0};
    bool _isComplete = false;

    double _scrollY = 0;
    /// The line of the page that was pressed, while the button is down.
    std::optional<double> _grabbedY;
    bool _wasDragged = false;
};

}  // namespace platform
