/*
 * Fetches a page's style sheets and pictures on demand and keeps them by address, within fixed
 * budgets. The first request for an address starts a fetch and returns an entry that is still
 * empty. The reply fills that entry through the keep function passed along, and raises the arrival
 * count.
 */
#include "platform/webview/PageResources.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// What one page may cost in all.
constexpr std::size_t kMaxResources = 64;
constexpr std::size_t kMaxStyleBytes = std::size_t{128} << 10;
constexpr std::size_t kMaxPixels = std::size_t{16} << 20;

}  // namespace

const std::string& PageResources::styleSheet(const std::string& address) {
    return request(address, &PageResources::keepStyleSheet).text;
}

const classic::Pixels& PageResources::picture(const std::string& address) {
    return request(address, &PageResources::keepPicture).pixels;
}

const PageResources::Resource& PageResources::request(const std::string& address, Keep keep) {
    if (const auto known = _resources.find(address); known != _resources.end()) return known->second;
    // The shared empty entry has no fetch behind it, so a refused address never keeps the page
    // waiting.
    if (_resources.size() == kMaxResources) return _refused;

    // The callback refers to this entry later, which works because std::map doesn't move its
    // elements.
    Resource& resource = _resources[address];
    ++_pendingCount;
    resource.fetch = Fetch({.address = address}, [this, &resource, keep](const Reply& reply) {
        --_pendingCount;
        // The empty entry stays, so a failed address isn't fetched again.
        if (reply.error) return;
        (this->*keep)(resource, reply.body);
        ++_arrivalCount;
    });
    return resource;
}

void PageResources::keepStyleSheet(Resource& resource, const std::string& bytes) {
    // Refused sheets count too: after 100 KiB, one of 40 KiB is dropped, and so is each later one.
    _styleBytes += bytes.size();
    if (_styleBytes <= kMaxStyleBytes) resource.text = bytes;
}

void PageResources::keepPicture(Resource& resource, const std::string& bytes) {
    if (_pixelCount >= kMaxPixels) return;
    try {
        resource.pixels = classic::Pixels::decode(bytes);
        _pixelCount += resource.pixels.data().size();
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch)
        // The page is shown without it.
    }
}

}  // namespace platform
