/*
 * Keeps animations in a cache shared by all callers, and makes copies that have their own name and
 * movie clip but point to the same `Frames`. Because of that sharing, textures freed through one
 * animation are gone for its copies too, and hasFrame() is the check that tells them so.
 */
#include "zelkova/ZelAnimation.h"

#include <stdexcept>
#include <utility>

#include "zelkova/ZelMath.h"
#include "zelkova/ZelStorage.h"
#include "zelkova/utils/PerRun.h"

namespace zelkova {
namespace {

using Cache = ZelStorage<std::shared_ptr<ZelAnimation>>;

Cache& cache() {
    static PerRun<Cache> instance;
    return instance.get();
}

}  // namespace

std::shared_ptr<ZelAnimation> ZelAnimation::toCache(std::shared_ptr<ZelAnimation> animation,
                                                    const std::optional<std::string>& key) {
    cache().set(key.value_or(animation->name), animation);
    return animation;
}

std::shared_ptr<ZelAnimation> ZelAnimation::fromCache(std::string_view key) {
    if (auto animation = cache().get(key)) return animation;
    throw std::out_of_range("ZelAnimation: Missing animation '" + std::string(key) + "'.");
}

void ZelAnimation::removeFromCache(std::string_view key) {
    if (const auto animation = cache().remove(key)) animation->destroy();
}

void ZelAnimation::clearCache() {
    for (const auto& [key, animation] : cache()) animation->destroy();
    cache().clear();
}

void ZelAnimation::destroy() {
    // With any other name nothing is freed, so taking a named animation out of the cache leaves
    // its copies working.
    if (name != kUnnamed) return;
    if (movieClip) movieClip->dispose();
    for (auto& texture : _frames->textures) {
        // The slot is emptied before the texture is disposed of, so animations that share the list
        // find null there instead of a dead texture.
        if (texture) std::exchange(texture, nullptr)->dispose();
    }
    _frames = std::make_shared<Frames>();
}

std::shared_ptr<ZelAnimation> ZelAnimation::copy(std::string copyName) const {
    if (!hasFrame(0)) throw std::logic_error("ZelAnimation: Animation '" + name + "' has no frames.");

    // This copies the pointer to the frames, not the textures. The movie clip pointer is copied as
    // well, and so has to be replaced below.
    auto copy = std::make_shared<ZelAnimation>(*this);
    copy->name = std::move(copyName);
    copy->movieClip = std::make_shared<platform::gpu::MovieClip>(frames(), movieClip->fps());
    copy->movieClip->setSmoothing(movieClip->smoothing());
    copy->movieClip->setTouchable(movieClip->touchable());
    copy->movieClip->setScaleX(movieClip->scaleX());
    copy->movieClip->setScaleY(movieClip->scaleY());
    return copy;
}

bool ZelAnimation::hasFrame(int index) const {
    return index >= 0 && index < std::ssize(frames()) && frames()[index] != nullptr;
}

ZelRect ZelAnimation::frameRect(int index) const {
    // The index must have passed hasFrame(), since a freed slot would be dereferenced as null
    // here.
    const platform::gpu::Texture& texture = *frames()[index];
    return ZelRect(_frames->offsetX[index], _frames->offsetY[index], texture.width(), texture.height());
}

void ZelAnimation::showFrame(int index) {
    if (hasFrame(index)) movieClip->setCurrentFrame(index);
}

void ZelAnimation::place(const ZelPoint& position, const ZelPoint& scale, double degrees) {
    movieClip->setX(position.x);
    movieClip->setY(position.y);
    // `ScaleX` undoes the scale of the bake: a texture baked at half size has 2, so an entity
    // scaled by 1.5 sets the clip to 3.
    movieClip->setScaleX(ScaleX * scale.x);
    movieClip->setScaleY(ScaleY * scale.y);
    movieClip->setRotation(ZelMath::toRadians(degrees));
}

}  // namespace zelkova
