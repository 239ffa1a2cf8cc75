#pragma once

#include <memory>
#include <optional>
#include <string>

#include "qvgamewrapper/ui/ICommand.h"
#include "qvgamewrapper/ui/TextPage.h"

namespace qvgamewrapper {

class AppContext;
struct Startup;

/// The full-screen page of the maker's other games: a web page when online, else a picture. It loads when
/// it is put on the stage, and asks to be taken off by running its close command.
class MoreGamesShim final : public TextPage {
public:
    static constexpr int VERSION = 2;

    /// An empty base address stands for the context's own, a missing game id for the application's id.
    MoreGamesShim(const platform::Rect& rectangle, std::shared_ptr<ICommand> closeCommand,
                  const Startup& startup, const std::optional<std::string>& gameId,
                  const std::string& baseURL);

    std::string createUrl(const AppContext& context, const std::string& baseURL) const;
    void dispose();

private:
    void open();
    void showPicture();
    void loadWebPage();
    void onLoadError();
    void onLocationChanging(platform::Event& event, const std::string& location);
    void close();

    std::shared_ptr<ICommand> _closeCommand;
    /// Whose current context the page opens in, and opens its links with.
    const Startup& _startup;
    bool _isLandscape;
    std::string _gameId;
    std::string _remoteURL;
    std::shared_ptr<platform::WebView> _webView;
    bool _hadError = false;
};

}  // namespace qvgamewrapper
