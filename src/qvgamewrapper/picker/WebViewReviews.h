#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/runtime/Geometry.h"
#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/context/IURLHandler.h"

namespace qvgamewrapper {

/// The picker's news feed. It appears once its page has loaded, or else shows a status text in its place.
/// Links to anywhere but the feed itself go to the URL handler.
class WebViewReviews {
public:
    WebViewReviews(classic::Stage& stage, const platform::Rect& viewPort,
                   std::shared_ptr<IURLHandler> urlHandler, std::string remoteURL);
    WebViewReviews(const WebViewReviews&) = delete;
    WebViewReviews& operator=(const WebViewReviews&) = delete;

    void show();
    void hide();

private:
    void createStatusText(const platform::Rect& viewPort);
    void onComplete();
    void onLoadError();
    void onLocationChanging(platform::Event& event, const std::string& location);

    classic::Stage& _stage;
    std::shared_ptr<IURLHandler> _urlHandler;
    std::string _remoteURL;
    std::shared_ptr<platform::WebView> _webView;
    std::shared_ptr<classic::TextField> _txtStatus;
    bool _webViewLoaded = false;
    bool _hidden = false;
};

}  // namespace qvgamewrapper
