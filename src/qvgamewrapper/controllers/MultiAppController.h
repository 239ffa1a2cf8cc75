#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/classic/Stage.h"
#include "platform/runtime/Timer.h"
#include "qvgamewrapper/controllers/AppController.h"
#include "qvgamewrapper/picker/PickerRules.h"
#include "qvgamewrapper/picker/WebViewReviews.h"

namespace qvgamewrapper {

/// Multi-game mode: a picker from which games are started, and which comes back when they end.
class MultiAppController final : public AppController {
public:
    MultiAppController(classic::Stage& stage, Startup& startup);

    void showPicker();
    void hidePicker();

    using AppController::showMoreGames;
    void showMoreGames(const std::string& category, const std::string& baseURL) override;
    void closeMoreGames() override;

    // What the picker's children ask for.

    void showMoreGamesCategory(const std::string& category) { showMoreGames(category, ""); }
    void showMorePocketChangeGames() { gameWrapper.adverts().showMorePocketChangeGames(); }
    void showPocketChangeShop() const;
    void onOpenAppPurchasePage(const std::string& packageName);
    /// Puts an advert box at the child's position, unless it has one.
    void onShowAd(const classic::DisplayObject& place, const std::string& advertGameId);
    void onShowNextAd();
    /// The view keeps the rectangle and the address with which it was first asked for.
    void onShowWebView(const platform::Rect& rectangle, const std::string& address);
    void shutDownAd() { _advertBoxes.clear(); }
    /// Ends the current page's advert boxes and hides its news view.
    void clearItems();

private:
    struct AdvertBox {
        const classic::DisplayObject* place;
        std::unique_ptr<InGameAd> box;
    };

    void onWaitComplete();
    void onComboPickerLoaded();
    bool isPickerShown() const;

    void onGameQuit() override;
    bool onBackDeclinedByGame() override;
    bool onBackWithoutGame() override;
    void endPickedGame();

    platform::Timer _waitTimer;
    std::shared_ptr<platform::Loader> _comboPickerLoader;
    classic::StageScaleMode _pickerScaleMode;
    PickerRules _rules{*this};

    std::vector<AdvertBox> _advertBoxes;
    std::unique_ptr<WebViewReviews> _webViewReview;
    /// Whether the news view belongs to the current page.
    bool _showingReview = false;
};

}  // namespace qvgamewrapper
