/*
 * Refuses to build an offer outside the manager, then answers each text question by calling the
 * extension with the offer's resource id as the only argument.
 */
#include "qvgamewrapper/bridges/TinyPartnersOffer.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "qvgamewrapper/bridges/TinyPartnersManager.h"

namespace qvgamewrapper {

// The bridge is taken by value and moved in, so the offer keeps its own.
TinyPartnersOffer::TinyPartnersOffer(int resourceId, ExtensionBridge bridge)
    : _resourceId(resourceId), _bridge(std::move(bridge)) {
    if (!TinyPartnersManager::canInitChildren())
        throw std::logic_error("Error: Cannot instantiate the TinyPartnersOffer directly");
}

std::optional<std::string> TinyPartnersOffer::ask(std::string_view name) const {
    return _bridge.call(name, {_resourceId}).to<std::optional<std::string>>();
}

}  // namespace qvgamewrapper
