/*
 * Works out how a node lies in its parent and hands its placement, alpha and blend mode on to its
 * content.
 */
#include "platform/gpu/DisplayObject.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/gpu/Stage.h"

namespace platform::gpu {

void DisplayObject::setAlpha(double alpha) {
    // Written so that NaN, which fails the comparison, becomes 0.
    _alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

Stage* DisplayObject::stage() {
    // Climbs to the topmost object, which may be no stage; the cast then gives null.
    return _parent != nullptr ? _parent->stage() : dynamic_cast<Stage*>(this);
}

void DisplayObject::removeFromParent() {
    if (_parent != nullptr) _parent->removeChild(*this);
}

Matrix DisplayObject::matrix() const {
    // Takes the pivot to the origin. With x = 100, pivot 10 and scale 2, `tx` is -20 + 100 = 80,
    // and the pivot lands on 10 * 2 + 80 = 100.
    Matrix matrix{_scaleX, 0, 0, _scaleY, -_pivotX * _scaleX, -_pivotY * _scaleY};
    if (_rotation != 0) matrix = matrix.then(Matrix::rotation(_rotation));
    matrix.tx += _x;
    matrix.ty += _y;
    return matrix;
}

void DisplayObject::draw(const Placement& outer, std::vector<Quad>& quads) {
    if (!_isVisible || _alpha == 0) return;
    const BlendMode blendMode = _blendMode == BlendMode::normal ? outer.blendMode : _blendMode;
    drawContent({matrix().then(outer.matrix), outer.clip, outer.alpha * _alpha, blendMode}, quads);
}

void DisplayObject::collectListening(std::string_view type, Objects& objects) {
    if (hasEventListener(type)) objects.push_back(shared_from_this());
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

}  // namespace platform::gpu
