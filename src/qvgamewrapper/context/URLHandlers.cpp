/*
 * Routes a link by its protocol, either to a store's own way of opening it or to the browser.
 * Where a handler reports, it does so first, so a link that is then dropped is counted too. An
 * absent protocol equals no name, so such links go on to browse, which traces them and opens
 * nothing.
 */
#include "qvgamewrapper/context/URLHandlers.h"

#include "platform/net/Browser.h"
#include "platform/runtime/Runtime.h"
#include "platform/vendors/NookShopSdk.h"
#include "platform/vendors/Vendors.h"
#include "qvgamewrapper/apis/QVGameDataAPI.h"
#include "qvgamewrapper/bridges/AndroidOS.h"
#include "qvgamewrapper/bridges/WrapperTools.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {
namespace {

void report(const SimpleURL& url) {
    // The statistic carries the link without its protocol.
    QVGameDataAPI::logStat(QVGameDataAPI::STAT_HANDLE_URL, url.rest);
}

// The browser itself refuses the protocols that would read a local file or run a script.
void browse(const SimpleURL& url) {
    if (url.protocol) {
        platform::openInBrowser(url.toString());
    } else {
        platform::trace("Link without a protocol not opened: " + url.rest);
    }
}

}  // namespace

void StandardURLHandler::handleURL(const SimpleURL& url) {
    report(url);
    browse(url);
}

void NookURLHandler::handleURL(const SimpleURL& url) {
    report(url);
    if (url.protocol != "nookdetails") {
        browse(url);
    } else if (const auto& shop = platform::Vendors::current().nookShop) {
        shop->showDetails(url.rest);
    }
}

void NabiURLHandler::handleURL(const SimpleURL& url) {
    report(url);
    if (url.protocol == "nabidetails") {
        textDebug("opening package:" + url.rest);
        // The store gets only what follows the protocol, as its app id.
        WrapperTools::launchNabiStore(url.rest);
    } else {
        browse(url);
    }
}

void SnappCloudURLHandler::handleURL(const SimpleURL& url) {
    if (url.protocol == "appplace") {
        // Here the whole link is passed on, protocol included.
        AndroidOS::launchViewIntent(url.toString());
        textDebug(url.toString());
    } else {
        browse(url);
    }
}

void iOSURLHandler::handleURL(const SimpleURL& url) {
    if (url.protocol != "something") browse(url);
}

}  // namespace qvgamewrapper
