#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qvgamewrapper/apis/APICall.h"

namespace qvgamewrapper {

/// The client of the coins web service: a login by device, balances, transfers and install rewards. Until a
/// login has succeeded, every request but the login and the schemas' is dropped, callbacks and all.
class QVCoinsAPI {
public:
    struct CurrencySchema {
        std::string prefix;
        std::string suffix;
    };

    struct Transfer {
        std::string currency;
        int amount = 0;
        std::string reason;
        std::string trigger;
    };

    static QVCoinsAPI& current();

    void loginFromDevice(const std::string& device, int game);
    void requestBalance();
    void grantCurrency(const Transfer& transfer, APICall::Handler onSuccess = {},
                       APICall::Handler onError = {});
    void spendCurrency(const Transfer& transfer, APICall::Handler onSuccess = {},
                       APICall::Handler onError = {});
    void getInstalledApps();
    /// Claims the reward for installing the app, unless it is known to have been given.
    void grantAppInstall(const std::string& appId);
    void getCurrencySchemas();
    std::string formatCurrency(const std::string& currency, const std::string& amount) const;

    bool loggedIn = false;
    std::string auth;
    std::string username;
    std::string deviceId;
    platform::Value userObject;
    int gameId = 1;
    std::map<std::string, double> balance;
    std::map<std::string, CurrencySchema> currencies;
    /// The apps whose installation has been rewarded.
    std::vector<std::string> apps;

    std::function<void()> onAuth;
    std::function<void()> onBalanceChange;
    std::function<void()> onAppsChange;

private:
    void sendLoggedIn(std::string method, platform::FormFields pairs, APICall::Handler onSuccess,
                      APICall::Handler onError = APICall::traceError) const;
    void sendTransfer(std::string method, const Transfer& transfer, APICall::Handler onSuccess,
                      APICall::Handler onError);
    void onLogin(const platform::Value& reply);
    void updateBalance(const platform::Value& records);
    void updateApps(const platform::Value& records);
};

}  // namespace qvgamewrapper
