/*
 * Switches an image between the textures of a list by handing the chosen one to `setTexture`.
 */
#include "platform/gpu/MovieClip.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::gpu {

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(nullptr), _frames(std::move(frames)), _fps(fps) {
    if (_frames.empty()) throw std::invalid_argument("A movie clip needs at least one texture.");
    setTexture(_frames.front());
}

void MovieClip::setCurrentFrame(int index) {
    // A negative index turns into a huge one, so `at` throws for it too, before anything has
    // changed.
    setTexture(_frames.at(static_cast<std::size_t>(index)));
    _currentFrame = index;
}

void MovieClip::dispose() {
    Image::dispose();
    // The list keeps its length, so frame numbers stay valid but show nothing.
    for (auto& frame : _frames) frame.reset();
}

}  // namespace platform::gpu
