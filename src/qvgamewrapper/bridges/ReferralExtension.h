#pragma once

#include <map>
#include <optional>
#include <string>

namespace qvgamewrapper {

/// The bridge to the install-referral extension, which knows how the app came to be installed.
class ReferralExtension {
public:
    using Referral = std::map<std::string, std::string>;

    /// Sends the reports that have not been accepted yet. Does nothing without the extension.
    static void run(const std::string& context = "unknown");

    /// The extension's own id for the device, not that of `WrapperTools`.
    static std::optional<std::string> getDeviceID();
    static std::optional<std::string> getPackageName();
    static std::optional<std::string> getReferralTag();
    static std::optional<Referral> getReferral();

    static void setLoggingEnabled(bool enabled);
    static void log(std::initializer_list<std::string_view> parts);
    /// Drops for good all but the newest `truncateTo` entries, and gives those a line each.
    static std::string getLog(std::size_t truncateTo = 100);
};

}  // namespace qvgamewrapper
