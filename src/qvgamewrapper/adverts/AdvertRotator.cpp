/*
 * Keeps one sprite per description but only the current one as a child; `showAdvert` swaps them.
 */
#include "qvgamewrapper/adverts/AdvertRotator.h"

#include <memory>
#include <vector>

namespace qvgamewrapper {

AdvertRotator::AdvertRotator(const std::vector<Advert::Description>& descriptions,
                             const std::shared_ptr<IURLHandler>& urlHandler) {
    for (const auto& description : descriptions)
        _adverts.push_back(std::make_shared<Advert>(description, urlHandler));
    showAdvert(0);
}

void AdvertRotator::showAdvert(int index) {
    // After `dispose` the list is empty, and indexing it would be out of range.
    if (_adverts.empty()) return;
    const int last = static_cast<int>(_adverts.size()) - 1;
    removeChild(*_adverts[_index]);
    // With three adverts `last` is 2, so index 3 wraps to 0 and -1 to 2.
    _index = index < 0 ? last : index > last ? 0 : index;
    addChild(_adverts[_index]);
}

void AdvertRotator::dispose() {
    _adverts.clear();
    _index = 0;
    removeFromParent();
}

}  // namespace qvgamewrapper
