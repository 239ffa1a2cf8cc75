/*
 * Shows a remote page in a web view over a status text, and hands links that lead elsewhere to a
 * handler. The constructor registers its listeners, starts the load and then calls show. Two
 * flags, loaded and hidden, decide together when the view is put on the stage, so loading and
 * hiding may come in either order.
 */
#include "qvgamewrapper/picker/WebViewReviews.h"

#include <string>
#include <utility>

#include "platform/classic/Stage.h"
#include "platform/classic/TextField.h"
#include "platform/runtime/Runtime.h"
#include "platform/webview/WebView.h"

namespace qvgamewrapper {

WebViewReviews::WebViewReviews(classic::Stage& stage, const platform::Rect& viewPort,
                               std::shared_ptr<IURLHandler> urlHandler, std::string remoteURL)
    : _stage(stage),
      _urlHandler(std::move(urlHandler)),
      _remoteURL(std::move(remoteURL)),
      _webView(std::make_shared<platform::WebView>()) {
    using platform::LocationEvent;
    _webView->setViewPort(viewPort);
    _webView->addEventListener(platform::WebView::kComplete, [this] { onComplete(); });
    _webView->addEventListener(platform::ErrorEvent::kLoadError, [this] { onLoadError(); });
    _webView->addEventListener(LocationEvent::kLocationChanging,
                               [this](LocationEvent& event) { onLocationChanging(event, event.location); });
    _webView->loadURL(_remoteURL);
    createStatusText(viewPort);
    // show uses the status text, so it must come after createStatusText.
    show();
}

void WebViewReviews::show() {
    _hidden = false;
    _txtStatus->setVisible(true);
    // Before the page has loaded only the status text appears; onComplete attaches the view later.
    if (_webViewLoaded) _webView->setStage(&_stage);
}

void WebViewReviews::hide() {
    _hidden = true;
    _txtStatus->setVisible(false);
    _webView->setStage(nullptr);
}

void WebViewReviews::createStatusText(const platform::Rect& viewPort) {
    _txtStatus = std::make_shared<classic::TextField>();
    _txtStatus->setDefaultTextFormat({.size = 14, .bold = true, .align = classic::TextAlign::center});
    _txtStatus->setWidth(viewPort.width);
    _txtStatus->setWordWrap(true);
    _txtStatus->setAutoSize(classic::TextField::AutoSize::center);
    _txtStatus->setMouseEnabled(false);
    // The text starts halfway down: a view port at y = 100 with height 400 puts it at 300.
    _txtStatus->setPosition({viewPort.x, viewPort.y + viewPort.height / 2});
    _stage.addChildAt(_txtStatus, 1);
}

void WebViewReviews::onComplete() {
    // exchange lets only the first completion attach the view. If hidden at that moment, the flag
    // is still set and the next show attaches it.
    if (!std::exchange(_webViewLoaded, true) && !_hidden) _webView->setStage(&_stage);
}

void WebViewReviews::onLoadError() {
    platform::trace("load error.");
    _txtStatus->setText("Please check your internet connection.");
}

void WebViewReviews::onLocationChanging(platform::Event& event, const std::string& location) {
    platform::trace("change:" + location);
    // The comparison is exact, so the feed's address with as little as an added slash is cancelled
    // and goes to the handler.
    if (location == _remoteURL) return;
    platform::trace("preventing default.");
    event.preventDefault();
    _urlHandler->handleURL(SimpleURL::parseString(location));
}

}  // namespace qvgamewrapper
