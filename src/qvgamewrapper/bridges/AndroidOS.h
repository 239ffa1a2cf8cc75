#pragma once

#include <string>

namespace qvgamewrapper {

/// The bridge to the operating system's viewer for an address, its log and its toasts.
class AndroidOS {
public:
    static void launchViewIntent(const std::string& address) { call("launchViewIntent", address); }
    static void logDebug(const std::string& text) { call("logDebug", text); }
    static void logError(const std::string& text) { call("logError", text); }
    static void makeToast(const std::string& text) { call("makeToast", text); }

private:
    static void call(std::string_view name, const std::string& text);
};

}  // namespace qvgamewrapper
