/*
 * Keeps a local picture of the player's coins account and refreshes it from the service's replies.
 * A login stores the credentials that `sendLoggedIn` adds to later requests, then asks for the
 * balance and the rewarded apps. Transfers ask for the balance again, and the update methods write
 * the replies into the public fields before calling the change callbacks. The reply handlers
 * capture `this`, so the object has to outlive its open requests.
 */
#include "qvgamewrapper/apis/QVCoinsAPI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/settings/BuildSettings.h"

namespace qvgamewrapper {
namespace {

using platform::Value;

void send(std::string method, platform::FormFields pairs, APICall::Handler onSuccess,
          APICall::Handler onError = APICall::traceError) {
    // A null "error" member counts as success for this service, unlike the default of `APICall`.
    const APICall call{BuildSettings::current().coinsBaseURL, std::move(method),    std::move(pairs),
                       APICall::NullError::success,           std::move(onSuccess), std::move(onError)};
    call.send();
}

Value memberOf(const Value& object, std::string_view key) {
    const Value* member = object.find(key);
    return member != nullptr ? *member : Value();
}

// A missing member, or one whose conversion gives no text, becomes an empty string.
std::string textOf(const Value& object, std::string_view key) {
    return memberOf(object, key).to<std::optional<std::string>>().value_or("");
}

/// The items of a list, or the member values of an object, that have the key.
Value::List recordsWith(std::string_view key, const Value& collection) {
    // With the key "app_id", both [{"app_id": "a"}, {"x": 1}] and {"0": {"app_id": "a"}} give the
    // single record {"app_id": "a"}.
    auto records = collection.to<Value::List>();
    for (const auto& member : collection.to<Value::Map>()) records.push_back(member.second);
    std::erase_if(records, [&](const Value& record) { return record.find(key) == nullptr; });
    return records;
}

}  // namespace

QVCoinsAPI& QVCoinsAPI::current() {
    return perRun<QVCoinsAPI>();
}

void QVCoinsAPI::loginFromDevice(const std::string& device, int game) {
    // Set before the login is answered and kept even if it fails; later transfers and install
    // claims carry this id.
    gameId = game;
    // Goes through the plain `send`, since `sendLoggedIn` would drop it before the first login.
    send("loginFromDevice", {{"device", device}}, [this](const Value& reply) { onLogin(reply); });
}

void QVCoinsAPI::requestBalance() {
    sendLoggedIn("balance", {}, [this](const Value& reply) { updateBalance(reply); });
}

void QVCoinsAPI::grantCurrency(const Transfer& transfer, APICall::Handler onSuccess,
                               APICall::Handler onError) {
    sendTransfer("grantCurrency", transfer, std::move(onSuccess), std::move(onError));
}

void QVCoinsAPI::spendCurrency(const Transfer& transfer, APICall::Handler onSuccess,
                               APICall::Handler onError) {
    sendTransfer("spendCurrency", transfer, std::move(onSuccess), std::move(onError));
}

void QVCoinsAPI::getInstalledApps() {
    const auto onError = [](const Value& details) {
        platform::trace("AppsListError: " + APICall::errorText(details));
    };
    const auto onApps = [this](const Value& reply) { updateApps(reply); };
    sendLoggedIn("getInstalledApps", {}, onApps, onError);
}

void QVCoinsAPI::grantAppInstall(const std::string& appId) {
    // Checks the list from the latest reply. Until one has come the list is empty, and the claim
    // is sent.
    if (std::find(apps.begin(), apps.end(), appId) != apps.end()) return;
    sendLoggedIn("grantAppInstall", {{"app_id", appId}, {"game_id", std::to_string(gameId)}},
                 [this](const Value& reply) {
                     platform::trace("App install!");
                     // One reply refreshes both the apps and the balance, so no further request is
                     // needed.
                     updateApps(memberOf(reply, "apps"));
                     updateBalance(memberOf(reply, "balance"));
                 });
}

void QVCoinsAPI::getCurrencySchemas() {
    send("getCurrencySchemas", {}, [this](const Value& reply) {
        // Cleared only once a good reply is in: a failed request keeps the old schemas, and a good
        // one removes those no longer listed.
        currencies.clear();
        for (const Value& record : recordsWith("currency", reply)) {
            currencies[textOf(record, "currency")] = {textOf(record, "prefix"), textOf(record, "suffix")};
        }
    });
}

std::string QVCoinsAPI::formatCurrency(const std::string& currency, const std::string& amount) const {
    const auto schema = currencies.find(currency);
    // With the prefix "$" and an empty suffix, "5" becomes "$5"; in an unknown currency it stays
    // "5".
    return schema != currencies.end() ? schema->second.prefix + amount + schema->second.suffix : amount;
}

void QVCoinsAPI::sendLoggedIn(std::string method, platform::FormFields pairs, APICall::Handler onSuccess,
                              APICall::Handler onError) const {
    if (!loggedIn) return;
    // The device id is the one from the login's reply, not the one passed to `loginFromDevice`.
    pairs.insert(pairs.begin(), {{"device", deviceId}, {"auth", auth}});
    send(std::move(method), std::move(pairs), std::move(onSuccess), std::move(onError));
}

// The balance is asked for again whatever the outcome, so that it stays in step with the server.
void QVCoinsAPI::sendTransfer(std::string method, const Transfer& transfer, APICall::Handler onSuccess,
                              APICall::Handler onError) {
    const auto succeeded = [this, onSuccess = std::move(onSuccess)](const Value& reply) {
        platform::trace("Succesful Transfer");
        // This only sends the request, so `balance` may still hold the old amount when `onSuccess`
        // runs.
        requestBalance();
        if (onSuccess) onSuccess(reply);
    };
    const auto failed = [this, onError = std::move(onError)](const Value& details) {
        platform::trace("Transfer Error " + APICall::errorText(details));
        requestBalance();
        if (onError) onError(details);
    };
    platform::FormFields pairs{{"currency", transfer.currency},
                               {"amount", std::to_string(transfer.amount)},
                               {"reason", transfer.reason},
                               {"trigger", transfer.trigger},
                               {"game_id", std::to_string(gameId)}};
    sendLoggedIn(std::move(method), std::move(pairs), succeeded, failed);
}

void QVCoinsAPI::onLogin(const Value& reply) {
    // A missing and a null hash are treated alike. Returning here leaves the state of any earlier
    // login untouched.
    if (memberOf(reply, "auth_hash").isNone()) {
        APICall::traceError(Value::Map{{"error", "The login's reply has no auth_hash."}});
        return;
    }
    // Has to be set before the two requests at the end, which `sendLoggedIn` would otherwise drop.
    loggedIn = true;
    auth = textOf(reply, "auth_hash");
    username = textOf(reply, "username");
    deviceId = textOf(reply, "device_id");
    userObject = reply;
    // The login fields are complete at this point, but the balance and apps have yet to be
    // requested for this login.
    if (onAuth) onAuth();
    requestBalance();
    getInstalledApps();
}

void QVCoinsAPI::updateBalance(const Value& records) {
    // Amounts are merged in: a currency absent from the reply keeps its last known amount.
    for (const Value& record : recordsWith("currency_id", records)) {
        const std::string currency = textOf(record, "currency_id");
        balance[currency] = memberOf(record, "amount").toNumber();
        platform::trace(currency + " : " + textOf(record, "amount"));
    }
    if (onBalanceChange) onBalanceChange();
}

void QVCoinsAPI::updateApps(const Value& records) {
    // Unlike the balance, the list is replaced as a whole, so an app absent from the reply can be
    // claimed again.
    apps.clear();
    for (const Value& record : recordsWith("app_id", records)) apps.push_back(textOf(record, "app_id"));
    if (onAppsChange) onAppsChange();
}

}  // namespace qvgamewrapper
