#pragma once

#include "platform/classic/Sprite.h"
#include "qvgamewrapper/Classic.h"

namespace qvgamewrapper {

class AdvertRequests;

/// The rewards partner's buttons beside an in-game advert. It stays empty when its module cannot be loaded.
class PocketChangeOverlay final : public classic::Sprite {
public:
    /// Its shop button does nothing unless the rewards partner is active.
    PocketChangeOverlay(AdvertRequests& host, bool isPocketChangeActive);

private:
    void bindButtons(const classic::Sprite& root);

    AdvertRequests& _host;
    bool _isPocketChangeActive;
};

}  // namespace qvgamewrapper
