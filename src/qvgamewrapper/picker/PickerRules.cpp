/*
 * Turns a tree of display objects into a working menu by reading the names of the children. The
 * walk splits a name at "_", takes the first part as the kind and hands the child to the matching
 * step: text fields go to the name field, content to the controller as ads or web views, and
 * buttons get a command. A visible page is entered as the walk meets it, and a page button shows
 * another page and walks that in turn. The root and the current page are kept between walks for
 * this switch.
 */
#include "qvgamewrapper/picker/PickerRules.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "platform/classic/TextField.h"
#include "platform/runtime/Text.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/controllers/MultiAppController.h"
#include "qvgamewrapper/picker/FileStorage.h"
#include "qvgamewrapper/picker/StartGameCommand.h"
#include "qvgamewrapper/settings/BuildSettings.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/ui/InlineCommand.h"
#include "qvgamewrapper/ui/StageButtonAdapter.h"

namespace qvgamewrapper {
namespace {

/// A kind of name that needs a third part, and what the log says when it has none.
struct NeedsArgument {
    std::string_view name;
    std::string_view complaint;
};

// The 8 must match the number of rows: a spare row would have an empty name and so match a child
// without one.
constexpr std::array<NeedsArgument, 8> kShortNames{{
    {"content", " is a content type but does not have additional parameters"},
    {"content_ad300x250",
     " is an game ad but does not have all the needed information.  Format should be "
     "content_ad300x250_{type}"},
    {"content_webview",
     " is a web view but does not have the feed name.  Format should be content_webview_{feed}"},
    {"btn", " is a btn type but does not have additional parameters"},
    {"btn_showpage",
     " is btn of type showpage but does not have a page number.  Format should be btn_showpage_[pageNum]"},
    {"btn_moregamescategory",
     " is btn of type moregamescategory but does not have the category name.  Format should be "
     "btn_moregamescategory_[categoryname]"},
    {"btn_openapppurchasepage",
     " is btn of type openAppPurchasePage but does not have the app name.  Format should be "
     "btn_openapppurchasepage_[appname]"},
    {"btn_loadgame",
     " is btn of type loadgame but does not have the game name.  Format should be btn_loadgame_[module name "
     "without .module]"},
}};

// The match is on the whole name. It keeps "content", "btn", "content_ad300x250" and
// "content_webview" away from the steps below, which read parts[1] or parts[2] without checking
// that they exist.
std::optional<std::string_view> complaintAbout(const std::string& name) {
    for (const NeedsArgument& row : kShortNames) {
        if (row.name == name) return row.complaint;
    }
    return std::nullopt;
}

}  // namespace

// A picker that is null or no sprite leaves _comboPicker null and nothing is walked. Buttons are
// made only during a walk, so showPageNumber can count on a root.
void PickerRules::apply(const Child& picker) {
    _comboPicker = std::dynamic_pointer_cast<classic::Sprite>(picker);
    if (_comboPicker) parseChildren(*_comboPicker);
    if (!_currentPage) logError("combopicker", " has no visible page");
}

void PickerRules::parseChildren(const classic::Sprite& container) {
    textDebug("children in combo picker: " + std::to_string(container.numChildren()));
    for (int index = 0; index < container.numChildren(); ++index) {
        const Child child = container.getChildAt(index);
        const std::string& name = child->name();
        textDebug("child name: " + name);
        // The first child of each level is searched whatever its name or visibility, and then
        // still goes through the name rules below like its siblings.
        if (index == 0) {
            textDebug("We look deeper into initial levels, in case something is buried." + name);
            if (const auto* sprite = dynamic_cast<classic::Sprite*>(child.get())) parseChildren(*sprite);
        }

        const Parts parts = platform::split(name, '_');
        if (const auto complaint = complaintAbout(name)) {
            logError(name, *complaint);
        } else if (name == "txt_playerName" || name == "txt_deviceId") {
            setUpField(child);
        } else if (parts[0] == "page" && child->visible()) {
            enterPage(child);
        } else if (parts[0] == "content") {
            // Whether content counts as shown depends on its direct parent, the container being
            // walked, not on the child itself.
            setUpContent(*child, parts, container.visible());
        } else if (parts[0] == "btn") {
            setUpButton(*child, parts);
        }
    }
}

void PickerRules::setUpField(const Child& child) {
    auto field = std::dynamic_pointer_cast<classic::TextField>(child);
    if (!field) {
        logError(child->name(), " is not a text field");
    } else if (child->name() == "txt_playerName") {
        _playerName.setNameField(std::move(field));
    } else {
        _playerName.setDeviceIdField(std::move(field));
    }
}

// The page becomes current before its children are walked, so a visible page nested inside it
// takes over as the current one.
void PickerRules::enterPage(const Child& child) {
    if (const auto* page = dynamic_cast<classic::Sprite*>(child.get())) {
        _currentPage = child;
        parseChildren(*page);
    } else {
        logError(child->name(), " is not a symbol");
    }
}

// "2" looks up "page_2" among the root's direct children. If there is none, the page on view stays
// as it was.
void PickerRules::showPageNumber(const std::string& number) {
    const Child page = _comboPicker->getChildByName("page_" + number);
    if (!page) {
        logError("page_" + number, " is not among the children of the picker's root");
        return;
    }
    // The clearing comes before enterPage, since that walk hands the controller the ads and feeds
    // of the new page.
    _controller.clearItems();
    // Hiding comes before showing because both may be the same page, which would otherwise end up
    // hidden. The page must also be visible before it is entered, or its content would count as
    // not shown.
    if (_currentPage) _currentPage->setVisible(false);
    page->setVisible(true);
    enterPage(page);
}

void PickerRules::setUpContent(const classic::DisplayObject& child, const Parts& parts, bool isShown) {
    if (parts[1] == "ad300x250" && isShown) _controller.onShowAd(child, parts[2]);
    if (parts[1] == "webview") setUpNews(child, parts[2], isShown);
}

// The address is logged even for a feed that is not shown; the web view is opened only for one
// that is.
void PickerRules::setUpNews(const classic::DisplayObject& child, const std::string& feed, bool isShown) {
    const AppContext& context = _controller.context();
    const std::string address =
        BuildSettings::current().gameDataBaseURL + "/newsfeed/" + context.getPlatformName() + "/" + feed;
    _controller.log("Opening newsfeed to " + address);
    if (!isShown) return;
    // Only y is shifted: a child at y = 99.6 with an offset of 20 gives 120.
    const platform::Rect rectangle{std::round(child.x()), std::round(child.y()) + context.yOffset,
                                   std::round(child.width()), std::round(child.height())};
    _controller.onShowWebView(rectangle, address);
}

void PickerRules::setUpButton(classic::DisplayObject& child, const Parts& parts) {
    // Parts after the third are dropped, so "btn_loadgame_my_game" asks for "my.module". An
    // unknown kind gives no command and the button is passed over without a log line.
    auto command = commandFor(parts[1], parts.size() > 2 ? std::optional(parts[2]) : std::nullopt);
    if (!command) return;
    if (auto* button = dynamic_cast<classic::Sprite*>(&child)) {
        StageButtonAdapter::bind(*button, std::move(command));
    } else {
        logError(child.name(), " is not a sprite");
    }
}

std::shared_ptr<ICommand> PickerRules::commandFor(const std::string& kind,
                                                  const std::optional<std::string>& argument) {
    using Controller = MultiAppController;
    // The commands get bare pointers to this object or the controller, so both must outlive the
    // buttons that run them.
    const auto command = [&](const auto&... call) { return std::make_shared<InlineCommand>(kind, call...); };
    const std::string text = argument.value_or("");

    if (kind == "showpage") return command(&PickerRules::showPageNumber, this, text);
    if (kind == "showNextAd") return command(&Controller::onShowNextAd, &_controller);
    if (kind == "moregamescategory") return command(&Controller::showMoreGamesCategory, &_controller, text);
    if (kind == "quit") return command(&Controller::quitApp, &_controller);
    if (kind == "openapppurchasepage") return command(&Controller::onOpenAppPurchasePage, &_controller, text);
    // The path is settled during the walk, not on the press, so a copy stored afterwards counts
    // only once the page is walked again.
    if (kind == "loadgame")
        return std::make_shared<StartGameCommand>(_controller, FileStorage::getFilePath(text + ".module"));

    // The remaining kinds may name the game id that the more-games page puts into its address.
    std::shared_ptr<ICommand> withGameId;
    if (kind == "moregames") withGameId = command([this] { _controller.showMoreGames(); });
    if (kind == "morepocketchangegames")
        withGameId = command(&Controller::showMorePocketChangeGames, &_controller);
    if (kind == "showPocketChangeShop") withGameId = command(&Controller::showPocketChangeShop, &_controller);
    // The id is also stored during the walk: "btn_moregames_7" sets "7" before any press. Without
    // a third part the id keeps its earlier value.
    if (withGameId && argument) _controller.gameWrapper.gameId = argument;
    return withGameId;
}

void PickerRules::logError(const std::string& name, std::string_view tail) const {
    _controller.log("Error: " + name + std::string(tail), Log::kError);
}

}  // namespace qvgamewrapper
