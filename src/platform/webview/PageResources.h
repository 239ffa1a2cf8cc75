#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/classic/Pixels.h"
#include "platform/net/Fetch.h"

namespace platform {

/// The style sheets and pictures of one page, each fetched from the web when it is first asked for.
class PageResources {
public:
    /// Empty until it has arrived, and for good if it fails.
    const std::string& styleSheet(const std::string& address);
    const classic::Pixels& picture(const std::string& address);

    bool isWaiting() const { return _pendingCount > 0; }
    /// Goes up with each arrival.
    int arrivalCount() const { return _arrivalCount; }

private:
    struct Resource {
        Fetch fetch;
        std::string text;
        classic::Pixels pixels;
    };
    using Keep = void (PageResources::*)(Resource&, const std::string& bytes);

    const Resource& request(const std::string& address, Keep keep);
    void keepStyleSheet(Resource& resource, const std::string& bytes);
    void keepPicture(Resource& resource, const std::string& bytes);

    std::map<std::string, Resource> _resources;
    Resource _refused;
    int _pendingCount = 0;
    int _arrivalCount = 0;
    std::size_t _styleBytes = 0;
    std::size_t _pixelCount = 0;
};

}  // namespace platform
