/*
 * Keeps an ordered list of children and the links back from them to their parent and stage. Adding
 * or removing a child first changes the list and the parent link, then updates the stage of the
 * whole branch, and only then tells listeners. Children are shared, parents are plain pointers, so
 * each change has to keep both sides in step.
 */
#include "platform/classic/Sprite.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/classic/Stage.h"

namespace platform::classic {

Sprite::~Sprite() {
    // Someone else may still hold a child, whose parent pointer would then dangle.
    for (const auto& child : _children) child->_parent = nullptr;
}

std::shared_ptr<DisplayObject> Sprite::getChildAt(int index) const {
    // A negative index becomes a huge one, so `at` throws for it too.
    return _children.at(static_cast<std::size_t>(index));
}

std::shared_ptr<DisplayObject> Sprite::getChildByName(std::string_view name) const {
    const auto hasName = [&](const auto& child) { return child->name() == name; };
    const auto found = std::find_if(_children.begin(), _children.end(), hasName);
    return found != _children.end() ? *found : nullptr;
}

// Climbs from the object through its parents, so the cost depends on depth and not on the number
// of children.
bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object._parent != nullptr && contains(*object._parent));
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), std::numeric_limits<int>::max());
}

// The tree is in its new shape before any listener runs.
void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("A child cannot be null.");
    const auto* branch = dynamic_cast<const Sprite*>(child.get());
    // A stage is recognised by being its own `_stage`.
    if (branch != nullptr && (branch->contains(*this) || branch == branch->_stage)) {
        throw std::invalid_argument("A child can be neither a stage nor what its parent lies in.");
    }
    // Detaching comes before the index is clamped, so the index counts without the child: moving A
    // to 2 in A, B, C gives B, C, A.
    if (child->_parent != nullptr) child->_parent->detach(*child);
    child->_parent = this;
    const auto added =
        *_children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    treeChanged();
    moveToStage(added, _stage);
}

void Sprite::removeChild(DisplayObject& child) {
    // The pointer that `detach` returns keeps the child alive until its listeners have run.
    if (child._parent == this) moveToStage(detach(child), nullptr);
}

Rect Sprite::contentBounds() const {
    return _graphics.bounds();
}

void Sprite::paintContent(Painter& painter) const {
    _graphics.paint(painter);
}

bool Sprite::contentContains(Point point) const {
    return _graphics.contains(point);
}

// The child must be in the list, as the search result is used unchecked; callers go by `_parent`.
std::shared_ptr<DisplayObject> Sprite::detach(DisplayObject& child) {
    const auto isChild = [&](const auto& other) { return other.get() == &child; };
    const auto found = std::find_if(_children.begin(), _children.end(), isChild);
    auto detached = std::move(*found);
    _children.erase(found);
    child._parent = nullptr;
    treeChanged();
    return detached;
}

void Sprite::moveToStage(const std::shared_ptr<DisplayObject>& root, Stage* stage) {
    Stage* const left = root->_stage;
    // A move within one stage, or between parents that are on none, sends no events.
    if (left == stage) return;

    // The list grows while it is walked, so parents come before their children. It also owns the
    // objects, which listeners might otherwise destroy.
    std::vector<std::shared_ptr<DisplayObject>> moved{root};
    for (std::size_t index = 0; index < moved.size(); ++index) {
        DisplayObject& object = *moved[index];
        if (left != nullptr) left->forget(object);
        object._stage = stage;
        moved.insert(moved.end(), object.children().begin(), object.children().end());
    }
    // A listener may move any of them again.
    for (const auto& object : moved) {
        if (left != nullptr && object->_stage != left) object->dispatchEvent(Event(kRemovedFromStage));
        if (stage != nullptr && object->_stage == stage) object->dispatchEvent(Event(kAddedToStage));
    }
}

}  // namespace platform::classic
