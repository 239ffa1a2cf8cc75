#pragma once

#include <memory>
#include <vector>

#include "qvgamewrapper/adverts/Advert.h"

namespace qvgamewrapper {

/// Shows one of a feed's adverts at a time, beginning with the first.
class AdvertRotator final : public classic::Sprite {
public:
    /// There must be at least one description. All the pictures start loading at once.
    AdvertRotator(const std::vector<Advert::Description>& descriptions,
                  const std::shared_ptr<IURLHandler>& urlHandler);

    /// An index before the first means the last, and one after the last the first.
    void showAdvert(int index);
    void nextAdvert() { showAdvert(_index + 1); }
    void previousAdvert() { showAdvert(_index - 1); }
    void dispose();

private:
    std::vector<std::shared_ptr<Advert>> _adverts;
    int _index = 0;
};

}  // namespace qvgamewrapper
