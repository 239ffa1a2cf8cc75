/*
 * Gathers the referral facts, posts them as a form and, once the reply is accepted, writes a mark
 * under the destination's name in a local store. A later run that finds the mark stops before
 * sending. Anything short of acceptance leaves no mark, so the next run tries again.
 */
#include "qvgamewrapper/bridges/ReferralTransmitter.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/net/Fetch.h"
#include "platform/storage/Store.h"
#include "qvgamewrapper/bridges/ReferralExtension.h"

namespace qvgamewrapper {
namespace {

/// Null when the store cannot be read, which must not stop the start-up.
std::shared_ptr<platform::Store> openMarks() {
    try {
        return platform::Store::open(".vextrans");
    } catch (const std::exception&) {
        return nullptr;
    }
}

void onReply(const ReferralTransmitter& report, const platform::Reply& reply) {
    // Leaves no mark, so the report is due again at the next run.
    if (reply.error) return;
    if (!report.expectedResponse.empty() && reply.body != report.expectedResponse) {
        ReferralExtension::log({"Bad return from server for", report.destination});
        return;
    }
    ReferralExtension::log({"Succesful storage for", report.destination});
    // If the store cannot be opened, the accepted report stays unmarked and is sent again.
    if (const auto marks = openMarks()) {
        marks->data()[report.destination] = true;
        marks->flush();
    }
}

}  // namespace

void ReferralTransmitter::run() const {
    ReferralExtension::log({"Running transmitter for", destination});
    // An unreadable store counts as not yet transmitted.
    if (const auto marks = openMarks(); marks && marks->get(destination) == platform::Value(true)) {
        ReferralExtension::log({"Already transmitted succesfully"});
        return;
    }

    const std::string deviceId = ReferralExtension::getDeviceID().value_or("null");
    const std::string packageName = ReferralExtension::getPackageName().value_or("null");
    const auto referral = ReferralExtension::getReferral().value_or(ReferralExtension::Referral());
    std::string tag = ReferralExtension::getReferralTag().value_or("");
    // The text "null" stands for no tag, both for the filter and in the form.
    if (tag == "null") tag.clear();
    // A mismatch is not marked either, so the tag is compared again at each run.
    if (!tagFilter.empty() && tag != tagFilter) {
        ReferralExtension::log({"Referral tag mismatch:", tag, "vs", tagFilter, "for", destination});
        return;
    }

    platform::FormFields form{
        {"package_name", packageName},
        {"device_id", deviceId},
        {"referral_tag", tag},
        {"referral_data", referral.contains("raw_referrer") ? referral.at("raw_referrer") : ""},
        {"context", context}};
    // The receivers decode these five once more after the form's own decoding.
    for (auto& field : form) field.second = platform::encodeComponent(field.second);
    // Added after the encoding loop on purpose of order: moved above it, these fields would be
    // encoded an extra time too.
    for (const auto& [key, value] : referral) form.emplace_back("ref_" + key, value);
    // The reply arrives after run() has returned, when the transmitter may be gone, so the handler
    // owns a copy.
    platform::Fetch::send({.address = endpoint, .form = std::move(form)},
                          [report = *this](const platform::Reply& reply) { onReply(report, reply); });
}

}  // namespace qvgamewrapper
