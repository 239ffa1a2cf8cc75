/*
 * Shows a clip's picture at the clip's own place and angle, smoothing it only when it is turned by
 * more than 0.001 degrees either way.
 */
#include "game/objects/PlatformsSkin.h"

#include <cmath>

#include "game/LevelPictures.h"
#include "platform/classic/MovieClip.h"

namespace game {
namespace {

constexpr double kUprightDegrees = 0.001;

}  // namespace

PlatformsSkin::PlatformsSkin(platform::classic::MovieClip& clip)
    : graphicsBody(scene::addActor(LevelPictures::of(clip), scene::nextTag())) {
    scene::place(*graphicsBody, {clip.x(), clip.y()}, clip.rotation());
    if (std::abs(clip.rotation()) > kUprightDegrees) scene::smooth(*graphicsBody);
}

}  // namespace game
