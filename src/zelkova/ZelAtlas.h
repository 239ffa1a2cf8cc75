#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/Pixels.h"
#include "zelkova/ZelAnimation.h"
#include "zelkova/ZelStorage.h"

namespace zelkova {

/// Cuts animations out of one packed picture, by named regions.
class ZelAtlas {
public:
    explicit ZelAtlas(const platform::EmbeddedFile& picture, const std::optional<std::string_view>& xml = {});

    /// Adds a region for each `SubTexture` element of the root. Throws std::runtime_error for malformed XML.
    void parseAtlasXML(std::string_view xml);

    /// Its frames are the bitmaps of `getBitmaps(prefix)`.
    std::shared_ptr<ZelAnimation> makeAnimation(std::string_view prefix = "",
                                                std::string name = ZelAnimation::kUnnamed, double originX = 0,
                                                double originY = 0) const;
    std::optional<platform::classic::Pixels> getBitmap(std::string_view name) const;
    /// Appends to `out`, in the order of `getNames`.
    std::vector<platform::classic::Pixels> getBitmaps(std::string_view prefix = "",
                                                      std::vector<platform::classic::Pixels> out = {}) const;
    /// Appends to `out` the names that begin with the prefix, and sorts it without regard to case.
    std::vector<std::string> getNames(std::string_view prefix = "", std::vector<std::string> out = {}) const;

    void addRegion(std::string_view name, const platform::Rect& region) { _regions.set(name, region); }
    std::optional<platform::Rect> getRegion(std::string_view name) const { return _regions.get(name); }
    void removeRegion(std::string_view name) { _regions.remove(name); }

    const platform::classic::Pixels& atlasBitmapData() const { return _bitmap; }

    /// The coordinates read from XML are divided by it.
    double scale = 1;

private:
    platform::classic::Pixels _bitmap;
    ZelStorage<std::optional<platform::Rect>> _regions;
};

}  // namespace zelkova
