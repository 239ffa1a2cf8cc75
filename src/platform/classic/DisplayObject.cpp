/*
 * Keeps the placement, mask and effects of a node in the display tree, and derives its matrices
 * and bounds from them. Each change of the picture draws a new stamp and carries it up through the
 * parents and across to masked objects, so a stamp that stayed the same shows that a picture can
 * be reused. A change of placement leaves the object's own stamp alone, since only the pictures
 * that contain or use it differ.
 */
#include "platform/classic/DisplayObject.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "platform/classic/Renderer.h"
#include "platform/classic/Stage.h"

namespace platform::classic {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::uint64_t nextStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

// Without the noise of its scaling, an object that was given a size has exactly that size.
double tidied(double length) {
    // Six decimals remain: 99.9999999998 becomes 100.
    return std::round(length * 1e6) / 1e6;
}

}  // namespace

DisplayObject::DisplayObject() : _contentStamp(nextStamp()), _treeStamp(_contentStamp) {}

DisplayObject::~DisplayObject() {
    // The mask holds plain pointers to the objects it masks, and this one would dangle. It would
    // also keep the mask hidden.
    if (_mask) std::erase(_mask->_maskedObjects, this);
}

template <class Value>
void DisplayObject::changePlacement(Value& property, const Value& value) {
    if (property == value) return;
    property = value;
    placementChanged(nextStamp());
}

void DisplayObject::removeFromParent() {
    if (_parent != nullptr) _parent->removeChild(*this);
}

void DisplayObject::setPosition(Point position) {
    changePlacement(_position, position);
}

void DisplayObject::setScaleX(double scale) {
    changePlacement(_scaleX, scale);
}

void DisplayObject::setScaleY(double scale) {
    changePlacement(_scaleY, scale);
}

void DisplayObject::setRotation(double degrees) {
    changePlacement(_rotation, degrees);
}

void DisplayObject::setSkew(double degrees) {
    changePlacement(_skew, degrees);
}

Matrix DisplayObject::matrix() const {
    Matrix matrix = Matrix::scaling(_scaleX, _scaleY);
    // With a skew of 45 and a scale of 1, `c` is -1, so a point 10 above the origin moves 10 to
    // the right.
    if (_skew != 0) matrix.c = -std::tan(_skew * kRadiansPerDegree) * _scaleY;
    if (_rotation != 0) matrix = matrix.then(Matrix::rotation(_rotation * kRadiansPerDegree));
    // The position is written last, so scaling, skewing and rotating leave the object's origin in
    // place.
    matrix.tx = _position.x;
    matrix.ty = _position.y;
    return matrix;
}

Matrix DisplayObject::globalMatrix() const {
    return _parent != nullptr ? matrix().then(_parent->globalMatrix()) : matrix();
}

Rect DisplayObject::bounds(const Matrix& transform) const {
    const Rect content = contentBounds();
    Rect all = content.isEmpty() ? Rect{} : transform.apply(content);
    for (const auto& child : children()) {
        if (!child->isShown()) continue;
        // The transform is passed down rather than applied to the finished box, because a box
        // around rotated boxes would grow needlessly.
        Rect shown = child->bounds(child->matrix().then(transform));
        // The mask lies in this object's coordinates, not the child's, so the child's matrix has
        // no part here. An object's own mask is applied by its parent, not by its own `bounds`.
        if (const auto& mask = child->_mask)
            shown = shown.intersected(mask->bounds(mask->matrix().then(transform)));
        all = all.united(shown);
    }
    return all;
}

double DisplayObject::width() const {
    return tidied(extent(matrix()).width);
}

void DisplayObject::setWidth(double width) {
    const double own = extent({}).width;
    // The sign of the scale survives, so a mirrored object stays mirrored: 50 wide at scale -1,
    // set to 100, it gets -2. Without any width of its own, no scale could help and nothing
    // changes.
    if (own > 0) setScaleX(std::copysign(width / own, _scaleX));
}

double DisplayObject::height() const {
    return tidied(extent(matrix()).height);
}

void DisplayObject::setHeight(double height) {
    const double own = extent({}).height;
    if (own > 0) setScaleY(std::copysign(height / own, _scaleY));
}

void DisplayObject::setAlpha(double alpha) {
    changePlacement(_alpha, alpha);
}

void DisplayObject::setVisible(bool visible) {
    changePlacement(_isVisible, visible);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask == _mask) return;
    for (const DisplayObject* outer = this; outer != nullptr; outer = outer->_parent) {
        if (outer == mask.get()) throw std::invalid_argument("An object cannot lie in its own mask.");
    }
    if (_mask) {
        // The old mask is unlinked before it is stamped. It may now show as an ordinary object
        // again, so its parent's picture changes too.
        std::erase(_mask->_maskedObjects, this);
        _mask->placementChanged(nextStamp());
    }
    _mask = std::move(mask);
    if (_mask) {
        _mask->_maskedObjects.push_back(this);
        _mask->placementChanged(nextStamp());
    }
    treeChanged();
}

void DisplayObject::setGlow(std::optional<GlowFilter> glow) {
    _glow = glow;
    treeChanged();
}

void DisplayObject::setCacheAsBitmap(bool isCached) {
    _cachedBitmap = isCached ? std::make_unique<CachedBitmap>() : nullptr;
    treeChanged();
}

const std::vector<std::shared_ptr<DisplayObject>>& DisplayObject::children() const {
    static const std::vector<std::shared_ptr<DisplayObject>> none;
    return none;
}

void DisplayObject::contentChanged() {
    _contentStamp = nextStamp();
    treeChanged();
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

// A tree leaves by its root and stays whole, because its domain's code may still be walking it.
void DisplayObject::onDomainStop() {
    // Inside a parent of the same domain the object stays put and leaves with the root.
    if (_parent == nullptr || (_parent != _stage && _parent->domain() == domain())) return;
    // The parent may hold the last reference, so this one is taken before the removal.
    _heldUntilRelease = shared_from_this();
    removeFromParent();
}

void DisplayObject::onDomainRelease() {
    // The member is emptied first and the reference dropped on return. That may destroy the
    // object, so nothing may follow.
    const auto dropped = std::move(_heldUntilRelease);
}

void DisplayObject::treeChanged() {
    _treeStamp = nextStamp();
    placementChanged(_treeStamp);
}

void DisplayObject::placementChanged(std::uint64_t stamp) {
    const auto restamp = [stamp](DisplayObject& affected) {
        // Meeting the same stamp again means this object was already reached by another path, such
        // as a shared parent of mask and masked object. Stopping there also ends any cycle.
        if (std::exchange(affected._treeStamp, stamp) != stamp) affected.placementChanged(stamp);
    };
    if (_parent != nullptr) restamp(*_parent);
    for (DisplayObject* masked : _maskedObjects) restamp(*masked);
}

}  // namespace platform::classic
