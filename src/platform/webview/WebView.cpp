/*
 * Loads a page, keeps its layout up to date and shows the visible part as one bitmap. A successful
 * fetch ends in `open`, which makes the page and starts a repeating timer. Each tick of `refresh`
 * lays the page out if something has changed, and the timer stops when no resource is on its way.
 * The mouse handlers share the scroll position and the grabbed line, by which they tell a drag
 * from a click on a link.
 */
#include "platform/webview/WebView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/classic/MouseEvent.h"
#include "platform/classic/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "platform/webview/WebPage.h"

namespace platform {
namespace {

using classic::MouseEvent;

constexpr std::size_t kMaxPageBytes = std::size_t{256} << 10;
constexpr std::chrono::milliseconds kRefreshInterval{30};
/// How long a page is held back for its styles and pictures. Later ones appear as they come.
constexpr std::chrono::seconds kPatience{3};
constexpr double kWheelStep = 48;
constexpr double kDragThreshold = 8;

}  // namespace

WebView::WebView() : _refreshTimer(kRefreshInterval, Timer::Mode::repeating, [this] { refresh(); }) {
    addChild(_picture);
    addEventListener(MouseEvent::kMouseDown, [this](MouseEvent& event) { onPress(event); });
    addEventListener(MouseEvent::kMouseMove, [this](MouseEvent& event) { onMove(event); });
    addEventListener(MouseEvent::kMouseUp, [this] { _grabbedY.reset(); });
    addEventListener(MouseEvent::kClick, [this](MouseEvent& event) { onClick(event); });
    addEventListener(MouseEvent::kMouseWheel,
                     [this](MouseEvent& event) { scrollTo(_scrollY - event.delta() * kWheelStep); });
}

WebView::~WebView() = default;

void WebView::setViewPort(const Rect& viewPort) {
    setPosition({viewPort.x, viewPort.y});
    _size = {std::max(0, toInt32(viewPort.width)), std::max(0, toInt32(viewPort.height))};
    // The timer stops once a page has settled, so it has to run again for the new size to reach
    // the layout.
    _refreshTimer.start();
}

void WebView::setStage(classic::Stage* stage) {
    if (stage == nullptr) {
        removeFromParent();
        return;
    }
    stage->addChild(std::static_pointer_cast<WebView>(shared_from_this()));
    repaint();
}

void WebView::loadURL(const std::string& address) {
    _fetch =
        Fetch({.address = address, .maxBytes = kMaxPageBytes}, [this](const Reply& reply) { open(reply); });
}

void WebView::open(const Reply& reply) {
    // A failed load leaves the page on show as it was.
    if (reply.error) {
        dispatchEvent(ErrorEvent(ErrorEvent::kLoadError, *reply.error));
        return;
    }
    _page = std::make_unique<WebPage>(reply.body, reply.address);
    _openedAt = Runtime::current().loop().clock().now();
    _isComplete = false;
    _scrollY = 0;
    _refreshTimer.start();
}

void WebView::refresh() {
    try {
        if (_page && _page->layOut(_size)) repaint();
    } catch (const std::exception& error) {
        // With the page gone, the next tick finds nothing to wait for and stops the timer.
        _page.reset();
        dispatchEvent(ErrorEvent(ErrorEvent::kLoadError, error.what()));
        return;
    }
    // Asked after the layout, since parsing may itself have requested more resources.
    const bool isWaiting = _page && _page->isWaiting();
    if (!isWaiting) _refreshTimer.stop();
    if (!_page || _isComplete) return;
    // A picture that takes five seconds doesn't delay completion beyond the first tick after
    // three. The timer runs on, so the picture is still laid out when it comes.
    if (isWaiting && Runtime::current().loop().clock().now() - _openedAt < kPatience) return;
    _isComplete = true;
    dispatchEvent(Event(kComplete));
}

void WebView::repaint() {
    // The scale comes from the stage, so a view without one paints nothing until `setStage` calls
    // this again.
    if (stage() == nullptr) return;
    // One pixel for each of the screen's, so that text stays sharp on a scaled stage.
    const Matrix toScreen = stage()->stageToScreen();
    // Rounded up so that the edge stays covered: 301 units at a scale of 1.5 need 451.5 pixels and
    // get 452.
    const auto side = [](double length) {
        return std::min(toInt32(std::ceil(length)), classic::Pixels::kMaxSide);
    };
    classic::Pixels pixels(side(_size.width * toScreen.a), side(_size.height * toScreen.d), 0xFFFFFFFF);
    if (_page) _page->paint(pixels, {toScreen.a, toScreen.d}, toInt32(_scrollY));
    _picture->setPixels(std::move(pixels));
    _picture->setScaleX(1 / toScreen.a);
    _picture->setScaleY(1 / toScreen.d);
}

void WebView::scrollTo(double y) {
    // A page of 900 units in a view of 600 scrolls to 300 at most. For a shorter page the limit is
    // 0, since std::clamp needs bounds in order.
    const double lowest = _page ? std::max(0.0, static_cast<double>(_page->height()) - _size.height) : 0;
    const double before = std::exchange(_scrollY, std::clamp(y, 0.0, lowest));
    if (_scrollY != before) repaint();
}

std::optional<std::string> WebView::linkUnder(const MouseEvent& event) const {
    if (!_page) return std::nullopt;
    return _page->linkAt({event.stageX() - x(), event.stageY() - y()}, toInt32(_scrollY));
}

void WebView::onPress(const MouseEvent& event) {
    _grabbedY = event.stageY() + _scrollY;
    _wasDragged = false;
}

void WebView::onMove(const MouseEvent& event) {
    if (!_grabbedY) {
        setUseHandCursor(linkUnder(event).has_value());
        return;
    }
    const double wanted = *_grabbedY - event.stageY();
    // Once a drag, it stays one until the next press, even if the pointer returns, so the click
    // that ends it opens no link.
    _wasDragged = _wasDragged || std::abs(wanted - _scrollY) > kDragThreshold;
    if (_wasDragged) scrollTo(wanted);
}

void WebView::onClick(const MouseEvent& event) {
    const auto link = linkUnder(event);
    // The order matters: a drag announces no location, and the fetch starts only after the
    // listeners have let the event pass.
    if (!_wasDragged && link && dispatchEvent(LocationEvent(*link))) loadURL(*link);
}

}  // namespace platform
