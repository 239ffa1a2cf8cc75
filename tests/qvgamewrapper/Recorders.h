#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/extensions/Extension.h"
#include "platform/vendors/SocialSdk.h"

namespace qvgamewrapper {

// Recorders write each call to the trace channel, like "call kiip.saveMoment(won)".

/// Gives the device every vendor's SDK. The rate prompt comes due at its threshold, and GameCircle refuses
/// Whispersync.
void installRecordingVendors();

/// Has the recording social SDK report an outcome.
void reportSocialOutcome(platform::SocialSdk::Outcome outcome);

class RecordingExtension : public platform::Extension {
public:
    /// Calls are recorded under the last word of the id.
    static RecordingExtension& install(const std::string& id, std::string_view contextName);

    platform::Value call(std::string_view name, const platform::Value::List& arguments) override;
    using Extension::postStatus;

    /// By the name of the call.
    platform::Value::Map results;
    std::set<std::string, std::less<>> failing;

private:
    std::string _label;
};

}  // namespace qvgamewrapper
