/*
 * Declares a display object that shares ownership of a texture and turns it into a quad when
 * `DisplayObject::draw` calls `drawContent`.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

/// Shows a texture.
class Image : public DisplayObject {
public:
    // The texture may be null; the image then draws nothing.
    explicit Image(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    // Gives up this image's share only. A later `setTexture` makes it show something again.
    void dispose() override { _texture.reset(); }

protected:
    void drawContent(const Placement& placement, std::vector<Quad>& quads) override;

private:
    std::shared_ptr<Texture> _texture;
    Smoothing _smoothing = Smoothing::bilinear;
};

}  // namespace platform::gpu
