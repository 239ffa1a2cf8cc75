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
    /// Only a sliced drawing takes a `size`.
    DrawingClip(std::shared_ptr<const Drawing> drawing, std::optional<Extent> size, bool isAnimated)
        : _drawing(std::move(drawing)), _size(size), _isAnimated(isAnimated) {}

protected:
    Rect contentBounds() const override;
    void paintContent(Painter& painter) const override;
    bool contentContains(Point point) const override;

private:
    std::shared_ptr<const Drawing> _drawing;
    std::optional<Extent> _size;
    bool _isAnimated;
};

}  // namespace platform::classic
