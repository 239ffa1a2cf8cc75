/*
 * Moves, places, draws and ends a tree of entities. An update runs from parent to child: motion
 * changes the local position and angle, locate turns them into global ones, and the children are
 * then placed from those. Drawing and debug drawing walk the same tree and convert world positions
 * to the screen through the camera's scroll. Local positions are stored already multiplied by
 * ZelG::scale.
 */
#include "zelkova/ZelEntity.h"

#include <memory>

#include "zelkova/ZelCamera.h"
#include "zelkova/ZelG.h"
#include "zelkova/ZelMask.h"
#include "zelkova/debug/ZelDrawer.h"
#include "zelkova/utils/ZelColor.h"

namespace zelkova {
namespace {

// Advances the velocity in two half steps, and returns the way covered at the velocity between them.
double travel(double& velocity, double acceleration, double drag, double max) {
    // If calcVelocity turns 0 into 10 and elapsed is 0.1, the way is 5 * 0.1 = 0.5 and the
    // velocity ends at 10. Using the final velocity would give 1.0 and make the path depend more
    // on the frame rate.
    const double halfChange = (ZelMath::calcVelocity(velocity, acceleration, drag, max) - velocity) * 0.5;
    velocity += halfChange;
    const double way = velocity * ZelG::elapsed;
    velocity += halfChange;
    return way;
}

}  // namespace

ZelEntity::ZelEntity() : canvas(std::make_shared<platform::gpu::Sprite>()) {
    canvas->setTouchable(false);
}

ZelEntity::~ZelEntity() {
    // A child with another owner can outlive this entity, so it is detached first.
    walkSlots(_children, [](ZelEntity& child) { child.detach(); });
}

void ZelEntity::destroy() {
    // The parent's release at the end may drop the last owner.
    const auto held = hold();
    kill();
    dropChildren(true);
    if (parent != nullptr) parent->release(*this, false);
}

void ZelEntity::kill() {
    walkSlots(_children, [](ZelEntity& child) {
        // Skips children that are already out, so an overridden kill is not run on them again.
        if (child.exists) child.kill();
    });
    ZelBasic::kill();
}

void ZelEntity::revive() {
    ZelBasic::revive();
    if (!autoReviveChildren) return;
    walkSlots(_children, [](ZelEntity& child) {
        // Nothing records why a child was killed, so one that was killed on its own earlier comes
        // back as well.
        if (!child.exists) child.revive();
    });
}

void ZelEntity::preUpdate() {
    ZelBasic::preUpdate();
    // updateChildren calls this before the child's own update, so in one walk a parent gets a
    // lower depth than its children.
    _depth = DEPTH_ID++;
}

void ZelEntity::update() {
    const auto held = hold();
    updateMotion();
    // An entity without a parent gets its global position here; under a parent, updateMotion or
    // the parent's updateChildren has already set it. This must precede updateChildren, which
    // passes the global values down.
    if (parent == nullptr) locate(0, 0, 0);
    if (mask) mask->update();
    updateChildren();
}

void ZelEntity::draw(ZelCamera& camera) {
    // The held copy gives beginDrawMask and endDrawMask the same mask even if drawing a child
    // replaces the member.
    const std::shared_ptr<ZelMask> heldMask = mask;
    if (heldMask) {
        heldMask->updatePosition(*this, camera);
        camera.beginDrawMask(*heldMask);
    }
    drawChildren(camera);
    if (heldMask) camera.endDrawMask(*heldMask);
}

void ZelEntity::debugDraw(ZelCamera& camera) {
    ZelDrawer* drawer = ZelG::debugDrawer.get();
    if (drawer == nullptr) return;

    if (drawer->showBorders) {
        const ZelPoint start = toScreenPosition(vertices[0].x, vertices[0].y, &camera);
        drawer->moveTo(start.x, start.y);
        for (const std::size_t index : {1, 2, 3, 0}) {
            const ZelPoint corner = toScreenPosition(vertices[index].x, vertices[index].y, &camera);
            drawer->lineTo(corner.x, corner.y, ZelColor::LIME);
        }
    }
    if (drawer->showBounds) {
        const ZelPoint corner = toScreenPosition(bounds.x, bounds.y, &camera);
        drawer->drawRect(corner.x, corner.y, bounds.width, bounds.height, ZelColor::FUCHSIA);
    }
    if (drawer->showAxis) {
        const ZelPoint position = getScreenPosition(&camera);
        drawer->drawAxis(position.x, position.y, ZelColor::AQUA);
    }
    walkSlots(_children, [&](ZelEntity& child) {
        if (child.exists && child._visible && child.allowDebugDraw) child.debugDraw(camera);
    });
}

void ZelEntity::setVisible(bool isVisible) {
    _visible = isVisible;
    canvas->setVisible(isVisible);
}

void ZelEntity::setX(double designX) {
    // The global position follows only with the next locate, so a change made after this frame's
    // update shows in the next one.
    _x = designX * ZelG::scale;
}

void ZelEntity::setY(double designY) {
    _y = designY * ZelG::scale;
}

void ZelEntity::reset(double designX, double designY, double newAngle) {
    const auto held = hold();
    setX(designX);
    setY(designY);
    angle = newAngle;
    locate(0, 0, 0);
    // The parent's rotation is applied to the position only by its next update.
    if (parent != nullptr) {
        globalX += parent->globalX;
        globalY += parent->globalY;
        globalAngle += parent->globalAngle;
    }
    // This is a whole update of the active children: they are counted in NUM_OF_ACTIVE, and those
    // that move take a step.
    updateChildren();
    updateBounds();
}

bool ZelEntity::hurt(double damage) {
    health -= damage;
    // Health of exactly 0 kills: 3 less a damage of 3 gives true.
    if (health > 0) return false;
    kill();
    return true;
}

bool ZelEntity::onScreen(const ZelCamera* camera) const {
    if (camera == nullptr) camera = ZelG::camera.get();
    if (camera == nullptr) return false;
    const double zoom = camera->zoom;
    // The scroll is negated to get the view's place in the world. With scroll -300, factor 1,
    // width 400 and zoom 2, the view spans 300 to 500.
    return bounds.intersects(-camera->scroll.x * scrollFactor.x, -camera->scroll.y * scrollFactor.y,
                             camera->width / zoom, camera->height / zoom);
}

ZelPoint ZelEntity::getScreenPosition(const ZelCamera* camera) const {
    return toScreenPosition(globalX, globalY, camera);
}

ZelPoint ZelEntity::toScreenPosition(double worldX, double worldY, const ZelCamera* camera) const {
    if (camera == nullptr) camera = ZelG::camera.get();
    const ZelPoint scroll = camera != nullptr ? camera->scroll : ZelPoint();
    // With scroll -300, a world x of 500 gives 200 at factor 1, and stays 500 at factor 0, which
    // pins the entity to the screen.
    return {worldX + scroll.x * scrollFactor.x, worldY + scroll.y * scrollFactor.y};
}

ZelPoint ZelEntity::displayPosition(const ZelCamera& camera) const {
    ZelPoint position = getScreenPosition(&camera);
    if (camera._isMasked) position.incrementPoint(camera._maskOffset.copy().multiply(-1));
    if (isNeedShift) position.incrementPoint(ZelPoint(ZelG::shiftX, ZelG::shiftY));
    return position;
}

void ZelEntity::updateChildren() {
    walkSlots(_children, [this](ZelEntity& child) {
        if (!child.exists) return;
        // A child with moves set is placed by its own updateMotion, after its step. An inactive
        // child without moves still follows its parent, but its own children are not walked.
        if (!child.moves) child.locate(globalX, globalY, globalAngle);
        if (!child.active) return;
        child.preUpdate();
        child.update();
        child.postUpdate();
    });
}

void ZelEntity::drawChildren(ZelCamera& camera) {
    walkSlots(_children, [&](ZelEntity& child) {
        if (child.exists && child._visible) child.draw(camera);
    });
}

void ZelEntity::locate(double parentX, double parentY, double parentAngle) {
    const ZelPoint offset =
        parentAngle == 0 ? ZelPoint(_x, _y) : ZelMath::rotateDeg(_x, _y, 0, 0, parentAngle);
    globalX = parentX + offset.x;
    globalY = parentY + offset.y;
    globalAngle = parentAngle + angle;
}

void ZelEntity::updateMotion() {
    if (!moves) return;
    angle = ZelMath::normAngleDeg(
        angle + travel(angularVelocity, angularAcceleration, angularDrag, maxAngularVelocity));
    _x += travel(velocity.x, acceleration.x, drag.x, maxVelocity.x);
    _y += travel(velocity.y, acceleration.y, drag.y, maxVelocity.y);
    // Placed after the step, so that the children and the drawing use this frame's position.
    if (parent != nullptr) locate(parent->globalX, parent->globalY, parent->globalAngle);
}

}  // namespace zelkova
