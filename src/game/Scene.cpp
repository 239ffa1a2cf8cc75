/*
 * Makes the actors, buttons, labels and baked pictures of the game, and converts between design
 * units and pixels. Positions go in unscaled through `place`, while whatever is read back from an
 * entity, the display or the mouse is divided by `ZelG::scale`. Children are ordered by their
 * tags, but only when `sort` is called, so adding an actor does not by itself settle its place.
 */
#include "game/Scene.h"

#include <cstdint>

#include "game/Lib.h"
#include "platform/classic/MovieClip.h"
#include "platform/gpu/MovieClip.h"
#include "zelkova/ZelAnimation.h"
#include "zelkova/ZelMouse.h"

namespace game::scene {

int nextTag() {
    // With 12 children this gives 12. Asking twice without adding anything in between gives the
    // same tag twice.
    return ZelG::defGang->numChildren();
}

std::shared_ptr<ZelActor> addActor(int tag, Point position) {
    auto actor = std::make_shared<ZelActor>();
    actor->tag = tag;
    place(*actor, position);
    ZelG::defGang->add(actor);
    return actor;
}

std::shared_ptr<ZelActor> addActor(const std::string& animation, int tag, Point position) {
    // The animation must be in the cache under this name by now; `Lib::cacheBackdrop` puts the
    // backgrounds there.
    return addActor(ZelAnimation::fromCache(animation), tag, position);
}

std::shared_ptr<ZelActor> addActor(const std::shared_ptr<ZelAnimation>& animation, int tag, Point position) {
    auto actor = addActor(tag, position);
    // The actor is already in the root group when it receives its picture.
    actor->addAnimation(animation);
    return actor;
}

std::shared_ptr<ZelButton> makeButton(const std::string& face, int tag, Point position) {
    auto button = ZelButton::makeButton(face);
    button->tag = tag;
    place(*button, position);
    // The caller must add the button to a group and keep hold of it until then.
    return button;
}

std::shared_ptr<ZelLabel> makeLabel(const std::string& text, int size, std::uint32_t color, int tag,
                                    Point position) {
    auto label = std::make_shared<ZelLabel>(Lib::HoboStdFontClass, size, color);
    label->setText(text);
    label->tag = tag;
    place(*label, position);
    return label;
}

std::shared_ptr<ZelAnimation> bake(platform::classic::MovieClip& clip) {
    auto animation = std::make_shared<ZelAnimation>();
    animation->makeFromMovieClip(clip);
    return animation;
}

std::shared_ptr<ZelAnimation> bakeRectangle(Point size, std::uint32_t color, double alpha) {
    const auto clip = std::make_shared<platform::classic::MovieClip>();
    clip->graphics().beginFill(color, alpha);
    // Drawn from the clip's origin with no line style, so the picture is the fill alone.
    clip->graphics().drawRect(0, 0, size.x, size.y);
    clip->graphics().endFill();
    return bake(*clip);
}

void sort() {
    ZelG::defGang->sort("tag");
}

void clear() {
    // Entities that someone still holds stay usable and can be added again, as `PauseOverlay` does
    // with its veil.
    ZelG::defGang->removeAll(false);
}

Point positionOf(const ZelEntity& entity) {
    // At a scale of 2, an entity placed at 150 reads back as 300, and this returns 150 again.
    return {entity.x() / ZelG::scale, entity.y() / ZelG::scale};
}

void place(ZelEntity& entity, Point position, double degrees) {
    entity.reset(position.x, position.y, degrees);
}

Point shownPixelSize(const ZelActor& actor) {
    // A frame 100 pixels wide with a `ScaleX` of 2 is shown 200 wide. The actor must have a
    // current animation, which one made from a tag alone lacks.
    return {actor.width * actor._curAnim->ScaleX, actor.height * actor._curAnim->ScaleY};
}

void smooth(ZelActor& actor) {
    // Needs a current animation too, so call it after one has been added.
    actor._curAnim->movieClip->setSmoothing(platform::Smoothing::bilinear);
}

Point displaySize() {
    return {ZelG::width / ZelG::scale, ZelG::height / ZelG::scale};
}

double displayCentreX() {
    return ZelG::widthHalf / ZelG::scale;
}

double edgeShift() {
    constexpr double kShareOfMargin = 0.9;
    // A margin of 160 pixels at a scale of 2 gives 72 design units, which leaves a tenth of the
    // margin free.
    return kShareOfMargin * ZelG::shiftX / ZelG::scale;
}

Point pointer() {
    const zelkova::ZelPoint pixels = ZelG::mouse->getScreenPosition();
    return {pixels.x / ZelG::scale, pixels.y / ZelG::scale};
}

}  // namespace game::scene
