/*
 * Exercises the entity tree: slots and stacking order, walks that change the tree they run over,
 * life and death, placement, motion, hit tests, and the camera that scrolls over it. An entity's
 * children sit in slots that may be empty, while their canvases have an order of their own, so the
 * tests compare both. Scripted children run a hook inside the walk to change the tree from there.
 */
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Framework.h"
#include "zelkova/ZelCamera.h"

namespace zelkova {
namespace {

constexpr int kEmpty = 99;

struct Scripted : ZelEntity {
    void update() override {
        ++updates;
        // The hook runs before the base update, so a script acts before this entity's own walk and
        // movement.
        if (onUpdate) onUpdate();
        ZelEntity::update();
    }

    std::function<void()> onUpdate;
    int updates = 0;
};

class Entity : public Framework {
protected:
    std::shared_ptr<Scripted> addTagged(int tag) {
        auto child = group->add(std::make_shared<Scripted>());
        child->tag = tag;
        return child;
    }

    std::vector<int> slots() const {
        std::vector<int> tags;
        // An empty slot shows up as the marker value, so no test may use 99 as a tag.
        for (const auto& child : group->children()) tags.push_back(child ? child->tag : kEmpty);
        return tags;
    }

    /// The tags from the bottom of the picture to its top.
    std::vector<int> stacking() const {
        std::vector<int> tags(group->canvas->numChildren());
        walkSlots(group->children(), [&](ZelEntity& child) {
            // The canvas index decides the place, not the slot. A canvas index outside the list
            // makes at() throw and so fails the test.
            tags.at(group->canvas->getChildIndex(*child.canvas)) = child.tag;
        });
        return tags;
    }
};

TEST_F(Entity, ReusesEmptySlotsAndStacksEachNewChildOnTop) {
    const auto first = addTagged(1);
    const auto second = addTagged(2);
    addTagged(3);
    ZelEntity other;
    // Adding to another parent takes the child out of its old one and leaves an empty slot there.
    // Adding a child that is already in the group changes nothing.
    other.add(second);
    group->add(first);
    EXPECT_THAT(slots(), ElementsAre(1, kEmpty, 3));

    const auto fourth = addTagged(4);
    EXPECT_THAT(slots(), ElementsAre(1, 4, 3));
    // The fourth child fills the gap in slot 1, yet its canvas goes on top.
    EXPECT_THAT(stacking(), ElementsAre(1, 3, 4));

    // The slots go from 1, 4, 3 to 2, 4, 3 by the replacement and to 3, 4, 2 by the swap. Removing
    // with true also closes the gap, which leaves 3, 2.
    group->replace(first, second);
    group->swap(second, group->getByTag(3));
    group->remove(fourth, true);
    EXPECT_THAT(slots(), ElementsAre(3, 2));
    EXPECT_THAT(stacking(), ElementsAre(3, 2));
    EXPECT_EQ(first->parent, nullptr);
    EXPECT_EQ(other.numLiving(), 0);
}

TEST_F(Entity, SortsItsSlotsAndRestacksTheCanvases) {
    for (const int tag : {5, 0, 1, -2, 3}) addTagged(tag);
    group->remove(group->getByTag(0));
    group->remove(group->getByTag(1));
    group->sort("tag");
    // Empty slots sort before the children going up and after them going down; the canvases follow
    // the order of the children that remain.
    EXPECT_THAT(slots(), ElementsAre(kEmpty, kEmpty, -2, 3, 5));
    EXPECT_THAT(stacking(), ElementsAre(-2, 3, 5));
    group->sort("tag", ZelEntity::DESCENDING);
    EXPECT_THAT(slots(), ElementsAre(5, 3, -2, kEmpty, kEmpty));
    EXPECT_THAT(stacking(), ElementsAre(5, 3, -2));
}

TEST_F(Entity, WalksOnByIndexWhenAChildReplacesTheWholeGroup) {
    for (int tag = 0; tag < 5; ++tag) addTagged(tag);
    std::vector<std::shared_ptr<Scripted>> newcomers;
    dynamic_cast<Scripted&>(*group->getByTag(2)).onUpdate = [&] {
        // This runs while the walk is at slot 2. The newcomers fill slots 0 to 3, and the walk
        // goes on with slot 3, so the newcomer there is updated in this frame and the one in slot
        // 2 is not.
        group->removeAll(true);
        for (int tag = 10; tag < 14; ++tag) newcomers.push_back(addTagged(tag));
    };
    frames();
    EXPECT_THAT(slots(), ElementsAre(10, 11, 12, 13));
    EXPECT_EQ(newcomers[2]->updates, 0);
    EXPECT_EQ(newcomers[3]->updates, 1);
}

TEST_F(Entity, MayBeDestroyedTwiceByItsOwnChildAndOutlivedByIt) {
    std::weak_ptr<ZelEntity> branch = addTagged(1);
    const auto leaf = branch.lock()->add(std::make_shared<Scripted>());
    leaf->onUpdate = [&] {
        // The parent is named once, so that both calls reach the same entity whatever the first
        // does to leaf->parent.
        ZelEntity& doomed = *leaf->parent;
        doomed.destroy();
        doomed.destroy();
    };
    frames();
    EXPECT_TRUE(branch.expired());
    EXPECT_FALSE(leaf->exists);
    EXPECT_THAT(slots(), ElementsAre(kEmpty));

    // The temporary parent dies at the end of this statement and has to clear the child's pointer
    // to it.
    std::make_shared<ZelEntity>()->add(leaf);
    EXPECT_EQ(leaf->parent, nullptr);
}

TEST_F(Entity, FindsRecyclesAndAddressesChildrenByClassAndLife) {
    // A group that has never had a child answers -1, not 0.
    EXPECT_EQ(group->numLiving(), -1);
    const auto plain = addTagged(1);
    const auto actor = plain->add(std::make_shared<ZelActor>());
    // Values go down to the leaves: the actor gets 7, while plain, which has a child, keeps 0.
    // With false, the call below is made on plain itself, and its actor dies with it.
    group->setAll(&ZelEntity::z, 7);
    group->setAll(&ZelActor::setAlpha, 0.5);
    group->callAll(&ZelEntity::kill, false);
    EXPECT_THAT((std::array<double, 3>{1.0 * plain->z, 1.0 * actor->z, actor->alpha()}),
                ElementsAre(0, 7, 0.5));
    EXPECT_FALSE(actor->alive);
    EXPECT_EQ(group->getRandom(), nullptr);
    EXPECT_EQ(group->getRandom(false), plain);

    EXPECT_EQ(group->recycle<Scripted>(), plain);
    // The dead actor lies under plain, not directly in the group, so it is not found and a new one
    // is made.
    const auto made = group->recycle<ZelActor>();
    EXPECT_EQ(group->getAlive(), made);
    EXPECT_EQ(group->getDead<ZelActor>(), nullptr);
    EXPECT_EQ(group->numDead(), 1);

    plain->autoReviveChildren = true;
    plain->revive();
    EXPECT_TRUE(actor->exists);
    EXPECT_TRUE(actor->hurt(1));
}

TEST_F(Entity, StoresDesignUnitsAsPixelsAndTurnsWithItsParentFromTheNextWalk) {
    ZelG::scale = 2;
    group->reset(50, 50, 90);
    const auto child = addTagged(1);
    child->active = false;
    child->reset(5, 0);
    EXPECT_EQ(child->x(), 10);
    // Until the next walk the child is placed without its parent's turn: 50 * 2 + 5 * 2 = 110. The
    // walk then turns the offset 10, 0 by 90 degrees into 0, 10, although the inactive child is
    // not updated.
    EXPECT_TRUE(ZelPoint(child->globalX, child->globalY).equal(110, 100));
    frames();
    EXPECT_TRUE(ZelPoint(child->globalX, child->globalY).equal(100, 110));
    EXPECT_EQ(child->updates, 0);
}

TEST_F(Entity, MovesByItsVelocityHalfWayThroughTheFrame) {
    ZelG::scale = 2;
    ZelG::elapsed = 0.5;
    ZelEntity entity;
    entity.moves = true;
    entity.acceleration.set(8, 0);
    entity.angularVelocity = -20;
    entity.update();
    // The velocity grows to 8 * 0.5 = 4, and the step uses the mean of 0 and 4: 2 * 0.5 = 1. The
    // scale has no part in it. The angle of -20 * 0.5 = -10 wraps to 350.
    EXPECT_THAT((std::array{entity.globalX, entity.velocity.x, entity.globalAngle}), ElementsAre(1, 4, 350));
}

TEST_F(Entity, HitTestsItsTurnedCornersAndKeepsALooseBoxAroundThem) {
    ZelEntity entity;
    entity.width = entity.height = 10;
    entity.reset();
    EXPECT_TRUE(entity.hitTest(5, 5));
    EXPECT_FALSE(entity.hitTest(15, 5));
    entity.reset(0, 0, 90);
    // A quarter turn puts the square between -10 and 0 in x, so it only touches the edge of the
    // screen, which does not count as being on it.
    EXPECT_TRUE(entity.hitTest(-5, 5));
    EXPECT_FALSE(entity.hitTest(5, 5));
    EXPECT_FALSE(entity.onScreen());
    entity.reset(100, 0, 90);
    EXPECT_TRUE(entity.hitTest(95, 5));
    EXPECT_TRUE(entity.onScreen());

    entity.origin.set(10, 10);
    entity.reset(0, 0, 180);
    // The box runs from -20 to 10 on both axes, three times the side of the square, so a point
    // within bounds need not lie in the turned shape.
    EXPECT_TRUE(ZelPoint(entity.bounds.x, entity.bounds.y).equal(-20, -20));
    EXPECT_TRUE(ZelPoint(entity.bounds.width, entity.bounds.height).equal(30, 30));
}

using Camera = Entity;

TEST_F(Camera, FollowsSmoothlyOnItsAxesAndWithinItsLimits) {
    auto target = std::make_shared<ZelEntity>();
    target->reset(500, 100);
    ZelCamera camera(0, 0, 640, 480);
    camera.follow(target, ZelCamera::STYLE_HORIZONTAL);
    camera.update();
    camera.update();
    // Centring needs 320 - 500 = -180, and an update covers a quarter of the rest: -45, then
    // another -33.75. The vertical distance is ignored in this style.
    EXPECT_TRUE(camera.scroll.equal(-78.75, 0));

    camera.scroll.set();
    camera.roundToIntPosition = true;
    camera.update();
    EXPECT_EQ(camera.scroll.x, -46);

    target.reset();
    camera.scroll.set(-400, 10);
    camera.setBounds(0, 0, 960, 480);
    // The least scroll is the view less the world, 640 - 960 = -320. Vertically both are 480,
    // which leaves 0 alone.
    EXPECT_TRUE(camera.scroll.equal(-320, 0));
    ZelPoint point(400, 240);
    camera.focusOn(point);
    EXPECT_TRUE(camera.scroll.equal(-80, 0));
}

}  // namespace
}  // namespace zelkova
