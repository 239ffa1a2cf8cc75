/*
 * Keeps a vector of owned children in drawing order, with each child's raw `_parent` pointer
 * matching its place in that vector. Adding takes a child from its old parent first, while
 * removing clears `_parent`, which `contains` and `findChild` rely on. Drawing, disposal and the
 * search for listeners walk the same vector from the bottom up.
 */
#include "platform/gpu/Sprite.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::gpu {

// Children may be held elsewhere and outlive the sprite, so their `_parent` must be cleared here
// or it would dangle.
Sprite::~Sprite() {
    removeChildren();
}

const std::shared_ptr<DisplayObject>& Sprite::getChildAt(int index) const {
    return _children.at(static_cast<std::size_t>(index));
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(_children, &child, &std::shared_ptr<DisplayObject>::get);
    return found != _children.end() ? static_cast<int>(found - _children.begin()) : -1;
}

bool Sprite::contains(const DisplayObject& object) const {
    const DisplayObject* ancestor = &object;
    while (ancestor != nullptr && ancestor != this) ancestor = ancestor->_parent;
    return ancestor != nullptr;
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    const auto* sprite = dynamic_cast<const Sprite*>(child.get());
    if (!child || (sprite != nullptr && sprite->contains(*this)))
        throw std::invalid_argument("The object cannot be a child of this sprite.");

    Objects arriving;
    // Gathered while the child is still off the stage; one that only moves within the stage gets
    // no event. The events go out after the insertion, so listeners find the tree complete.
    if (child->stage() == nullptr && stage() != nullptr) child->collectListening(kAddedToStage, arriving);

    child->removeFromParent();
    child->_parent = this;
    // The index counts after the removal: moving the first of three children to 3 clamps to 2,
    // which is last.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    for (const auto& object : arriving) object->dispatchEvent(Event(kAddedToStage));
}

void Sprite::removeChild(const DisplayObject& child) {
    if (child._parent != this) return;
    const auto found = findChild(child);
    // Held until the list is whole again, since its destructor may come back to this sprite.
    const auto held = std::move(*found);
    _children.erase(found);
    held->_parent = nullptr;
}

void Sprite::removeChildren() {
    // The list is emptied and the parents cleared before `held` releases any child, so a
    // destructor that comes back here finds no half-removed children.
    Children held;
    held.swap(_children);
    for (const auto& child : held) child->_parent = nullptr;
}

void Sprite::setChildIndex(const DisplayObject& child, int index) {
    const auto from = findChild(child);
    const auto to = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    // Only the span between both places shifts. With A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Sprite::swapChildren(const DisplayObject& first, const DisplayObject& second) {
    std::iter_swap(findChild(first), findChild(second));
}

void Sprite::dispose() {
    for (const auto& child : _children) child->dispose();
}

void Sprite::drawContent(const Placement& placement, std::vector<Quad>& quads) {
    for (const auto& child : _children) child->draw(placement, quads);
}

void Sprite::collectListening(std::string_view type, Objects& objects) {
    DisplayObject::collectListening(type, objects);
    for (const auto& child : _children) child->collectListening(type, objects);
}

Sprite::Children::iterator Sprite::findChild(const DisplayObject& child) {
    // Past this check the index cannot be -1, which would give an iterator before the beginning.
    if (child._parent != this) throw std::invalid_argument("The object is not a child of this sprite.");
    return _children.begin() + getChildIndex(child);
}

}  // namespace platform::gpu
