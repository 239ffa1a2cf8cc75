// The part of ZelEntity that keeps and queries its children.

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

#include "zelkova/ZelEntity.h"

namespace zelkova {
namespace {

struct NumericProperty {
    std::string_view name;
    double (*read)(const ZelEntity&);
};

// `std::invoke` reads a field and calls a const getter alike, so both kinds fit one table of plain
// function pointers. The result is converted to double.
template <auto Property>
double read(const ZelEntity& entity) {
    return std::invoke(Property, entity);
}

constexpr NumericProperty kNumericProperties[] = {
    {"tag", read<&ZelEntity::tag>},
    {"x", read<&ZelEntity::x>},
    {"y", read<&ZelEntity::y>},
    {"z", read<&ZelEntity::z>},
    {"globalX", read<&ZelEntity::globalX>},
    {"globalY", read<&ZelEntity::globalY>},
    {"width", read<&ZelEntity::width>},
    {"height", read<&ZelEntity::height>},
    {"angle", read<&ZelEntity::angle>},
    {"globalAngle", read<&ZelEntity::globalAngle>},
    {"scaleX", read<&ZelEntity::scaleX>},
    {"scaleY", read<&ZelEntity::scaleY>},
    {"health", read<&ZelEntity::health>},
    {"depth", read<&ZelEntity::depth>},
};

}  // namespace

double ZelEntity::property(std::string_view name) const {
    // Names are compared exactly, case included. Since an unknown name gives 0 for every child,
    // sorting by one keeps the children in their order and only moves the empty slots to one end.
    for (const NumericProperty& entry : kNumericProperties) {
        if (entry.name == name) return entry.read(*this);
    }
    return 0;
}

void ZelEntity::sort(std::string_view index, int order) {
    // An empty slot counts as lower than any child.
    const auto isLower = [&](const std::shared_ptr<ZelEntity>& a, const std::shared_ptr<ZelEntity>& b) {
        // Two empty slots compare as equal, which keeps this a strict ordering, as
        // `std::stable_sort` requires. Tags 3, empty, 1 become empty, 1, 3 when ascending and 3,
        // 1, empty when descending.
        return b && (!a || a->property(index) < b->property(index));
    };
    // Descending swaps the arguments instead of negating the result, so equal children still
    // compare as equal and stay in order. An `order` of 0 sorts as descending.
    std::stable_sort(_children.begin(), _children.end(),
                     [&](const auto& a, const auto& b) { return order < 0 ? isLower(a, b) : isLower(b, a); });

    // Each goes on top in turn, which also leaves whatever else the canvas holds beneath the children.
    walkSlots(_children, [this](ZelEntity& child) {
        // A child's canvas may have been moved to another parent; only those lying directly in
        // this canvas are restacked.
        if (child.canvas->parent() == canvas.get())
            canvas->setChildIndex(*child.canvas, canvas->numChildren());
    });
}

void ZelEntity::adopt(const std::shared_ptr<ZelEntity>& child) {
    _isGroup = true;
    // Adding a child again changes neither its slot nor its stacking.
    if (child->parent == this) return;
    // The old parent has to let go first: `detach` clears `parent` and takes the canvas off its
    // parent, which would undo `attach` if it ran later.
    if (child->parent != nullptr) child->parent->release(*child, false);
    putInSlot(_children, child);
    attach(*child);
}

std::shared_ptr<ZelEntity> ZelEntity::remove(std::shared_ptr<ZelEntity> child, bool splice) {
    if (child) release(*child, splice);
    return child;
}

void ZelEntity::release(const ZelEntity& child, bool splice) {
    // `taken` keeps the child alive until `detach` is done, even if the slot held the last
    // reference to it.
    if (const auto taken = takeFromSlot(_children, &child, splice)) taken->detach();
}

void ZelEntity::attach(ZelEntity& child) {
    child.parent = this;
    // Gives the child its global position at once, instead of leaving the old parent's until the
    // next update.
    child.locate(globalX, globalY, globalAngle);
    canvas->addChild(child.canvas);
}

void ZelEntity::detach() {
    canvas->removeFromParent();
    parent = nullptr;
    _depth = -1;
}

std::shared_ptr<ZelEntity> ZelEntity::replace(const std::shared_ptr<ZelEntity>& oldChild,
                                              std::shared_ptr<ZelEntity> newChild) {
    const auto slot = findSlot(_children, oldChild.get());
    // If `oldChild` is not among the children, nothing changes and `newChild` is returned without
    // being added. Past this point `newChild` must not be null.
    if (slot == _children.end() || oldChild == newChild) return newChild;

    // `newChild` may already be a child of this same entity. Releasing it without splicing leaves
    // an empty slot behind, so `slot` stays valid.
    if (newChild->parent != nullptr) newChild->parent->release(*newChild, false);
    // The exchanged pointer holds the old child until `detach` returns.
    std::exchange(*slot, newChild)->detach();
    attach(*newChild);
    return newChild;
}

void ZelEntity::swap(const std::shared_ptr<ZelEntity>& a, const std::shared_ptr<ZelEntity>& b) {
    const auto slotOfA = findSlot(_children, a.get());
    const auto slotOfB = findSlot(_children, b.get());
    // Only the pointers trade places, and only when both are found.
    if (slotOfA != _children.end() && slotOfB != _children.end()) slotOfA->swap(*slotOfB);
}

void ZelEntity::removeAll(bool destroyChildren) {
    // `_isGroup` stays set after the removal, so `numLiving` then gives 0 and not -1.
    if (!_isGroup) return;
    // Empties the whole canvas, including display objects that belong to no child.
    canvas->removeChildren();
    dropChildren(destroyChildren);
}

void ZelEntity::dropChildren(bool destroyChildren) {
    const auto held = hold();
    walkSlots(_children, [&](ZelEntity& child) {
        if (destroyChildren) child.destroy();
        // Releasing without splicing keeps the other slots in place during the walk; the emptied
        // slots go together at the end.
        release(child, false);
    });
    _children.clear();
}

int ZelEntity::numLiving() const {
    const auto isLiving = [](const auto& child) { return child && child->exists && child->alive; };
    return _isGroup ? static_cast<int>(std::count_if(_children.begin(), _children.end(), isLiving)) : -1;
}

// Looks at `alive` alone, whereas `numLiving` also wants `exists`. A child that is alive but does
// not exist is counted by neither.
int ZelEntity::numDead() const {
    const auto isDead = [](const auto& child) { return child && !child->alive; };
    return _isGroup ? static_cast<int>(std::count_if(_children.begin(), _children.end(), isDead)) : -1;
}

std::shared_ptr<ZelEntity> ZelEntity::getByTag(int wanted) const {
    return first<ZelEntity>([&](const ZelEntity& child) { return child.tag == wanted; });
}

// `list` is taken by value, so the caller has to use the returned list; one passed without moving
// it stays as it was.
Slots<ZelEntity> ZelEntity::queryByTag(int wanted, Slots<ZelEntity> list) const {
    std::copy_if(_children.begin(), _children.end(), std::back_inserter(list),
                 [&](const auto& child) { return child && child->tag == wanted; });
    return list;
}

}  // namespace zelkova
