#pragma once

#include <string>

namespace qvgamewrapper {

class OutsideServices;

/// Offers an interstitial's turn to the rate prompt and then to the advert networks in use, in a fixed
/// order. A network that has nothing to show is not followed by the next.
void runInterstitialChain(const OutsideServices& services, const std::string& placement);

}  // namespace qvgamewrapper
