#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/DrawOrder.h"
#include "game/RGB.h"
#include "platform/runtime/Geometry.h"
#include "zelkova/ZelActor.h"
#include "zelkova/ZelButton.h"
#include "zelkova/ZelG.h"
#include "zelkova/ZelLabel.h"

namespace platform::classic {
class MovieClip;
}

namespace game {

using platform::Point;
using zelkova::ZelActor;
using zelkova::ZelAnimation;
using zelkova::ZelButton;
using zelkova::ZelEntity;
using zelkova::ZelG;
using zelkova::ZelLabel;

/// Everything that the game shows is a child of one root group. These functions fill it, and they speak in
/// design units throughout, where an entity is set in design units but reads back in pixels.
namespace scene {

/// The tag that puts a new level object above those made before it.
int nextTag();

/// A new actor in the root group: without a picture, or on a cached or a private animation.
std::shared_ptr<ZelActor> addActor(int tag, Point position = {});
std::shared_ptr<ZelActor> addActor(const std::string& animation, int tag, Point position = {});
std::shared_ptr<ZelActor> addActor(const std::shared_ptr<ZelAnimation>& animation, int tag,
                                   Point position = {});
/// These two are not yet in the root group.
std::shared_ptr<ZelButton> makeButton(const std::string& face, int tag, Point position = {});
std::shared_ptr<ZelLabel> makeLabel(const std::string& text, int size, std::uint32_t color, int tag,
                                    Point position = {});

/// An unnamed animation, whose textures go with the first actor that is destroyed while it has it.
std::shared_ptr<ZelAnimation> bake(platform::classic::MovieClip& clip);
std::shared_ptr<ZelAnimation> bakeRectangle(Point size, std::uint32_t color, double alpha = 1);

/// Destroys the entity, if there is one, and lets go of it.
template <class Entity>
void discard(std::shared_ptr<Entity>& entity) {
    if (const auto held = std::move(entity)) held->destroy();
}

void sort();
/// Takes everything out of the root group and destroys nothing.
void clear();

Point positionOf(const ZelEntity& entity);
void place(ZelEntity& entity, Point position, double degrees = 0);
/// The size at which the actor's frame is shown. Its texture may have been baked smaller.
Point shownPixelSize(const ZelActor& actor);
/// Draws the actor's current animation with bilinear smoothing, as a picture that is turned needs.
void smooth(ZelActor& actor);

/// The whole display, which on a wide screen is wider than the design space.
Point displaySize();
/// The x of the display's centre, for entities that ignore the letterbox margin.
double displayCentreX();
/// How far a control moves out of the design space in order to keep to the display's edge.
double edgeShift();
Point pointer();

}  // namespace scene
}  // namespace game
