#pragma once

#include <memory>

namespace platform {

namespace classic {
class DisplayObject;
class Stage;
}  // namespace classic

/// CPMStar's loader of adverts for an advert box.
class CpmStarSdk {
public:
    virtual ~CpmStarSdk() = default;

    /// Gives at once the object in which the advert will appear.
    virtual std::shared_ptr<classic::DisplayObject> loadAd(classic::Stage& stage, classic::DisplayObject& box,
                                                           int firstId, int secondId) = 0;
};

}  // namespace platform
