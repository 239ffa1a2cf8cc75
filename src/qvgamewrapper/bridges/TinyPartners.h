#pragma once

#include <optional>

#include "qvgamewrapper/bridges/TinyPartnersOffer.h"

namespace qvgamewrapper {

/// Shows the partner's offer and opens its link, or the store page of the partner's game without one.
class TinyPartners {
public:
    TinyPartners();

    void showOffer();
    void executeOffer();

private:
    std::optional<TinyPartnersOffer> _offer;
};

}  // namespace qvgamewrapper
