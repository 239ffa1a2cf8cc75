#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/classic/MovieClip.h"
#include "platform/classic/art/Drawing.h"

namespace platform::classic {

/// A placed drawing.
class DrawingClip final : public MovieClip {
public:
    /// Only a sliced drawing takes a `size`. An animated one is painted from the instance's `rasters`.
    DrawingClip(std::shared_ptr<const Drawing> drawing, std::optional<Extent> size,
                std::shared_ptr<Rasters> rasters)
        : _drawing(std::move(drawing)), _size(size), _rasters(std::move(rasters)) {}

protected:
    Rect contentBounds() const override;
    void paintContent(Painter& painter) const override;
    bool contentContains(Point point) const override;

private:
    std::shared_ptr<const Drawing> _drawing;
    std::optional<Extent> _size;
    std::shared_ptr<Rasters> _rasters;  // null when it is not animated
};

}  // namespace platform::classic
