#pragma once

#include <string>

namespace qvgamewrapper {

/// Sends the install referral to one destination, at every start until it has been accepted once.
struct ReferralTransmitter {
    /// Returns at once; the request lives on by itself.
    void run() const;

    std::string destination;
    /// The platform's name.
    std::string context;
    std::string endpoint;
    /// The reply that accepts the report; when empty, any does.
    std::string expectedResponse;
    /// When not empty, only an install with this referral tag is reported.
    std::string tagFilter;
};

}  // namespace qvgamewrapper
