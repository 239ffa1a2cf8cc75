#pragma once

#include <memory>
#include <vector>

#include "platform/gpu/Image.h"

namespace platform::gpu {

/// An image that shows one of a list of textures. It never plays by itself: its owner sets the frame.
class MovieClip : public Image {
public:
    /// Throws std::invalid_argument for an empty list.
    MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps);

    double fps() const { return _fps; }
    /// Counted from 0.
    int currentFrame() const { return _currentFrame; }
    /// Throws std::out_of_range.
    void setCurrentFrame(int index);

    void dispose() override;

private:
    std::vector<std::shared_ptr<Texture>> _frames;
    double _fps;
    int _currentFrame = 0;
};

}  // namespace platform::gpu
