/*
 * Computes where a layer stands on a frame and looks after its animation keys. A pose is sampled
 * from the tracks, corrected for the pivot and then carried out through the prefab placings, while
 * counting and dropping keys share one list of tracks.
 */
#include "platform/classic/art/Symbol.h"

#include <cmath>
#include <numbers>

namespace platform::classic {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A track added to Layer must be listed here too, or its keys are neither counted nor dropped.
template <class AnyLayer, class Visit>
void forEachTrack(AnyLayer& layer, const Visit& visit) {
    for (auto* track :
         {&layer.x, &layer.y, &layer.rotation, &layer.skew, &layer.scaleX, &layer.scaleY, &layer.alpha}) {
        visit(*track);
    }
    visit(layer.visible);
    visit(layer.heldFrame);
    visit(layer.source);
}

}  // namespace

Matrix Pose::matrix() const {
    const Matrix leaning{scaleX, 0, -std::tan(skew * kRadiansPerDegree) * scaleY, scaleY};
    return leaning.then(Matrix::rotation(rotation * kRadiansPerDegree))
        .then(Matrix::translation(position.x, position.y));
}

Pose Pose::within(const Pose& outer) const {
    // A mirrored outer pose reverses the turn: a rotation of 30 inside one with a scaleX of -1
    // becomes -30.
    const double sense = outer.scaleX * outer.scaleY < 0 ? -1 : 1;
    return {outer.matrix().apply(position), outer.rotation + sense * rotation, sense * skew,
            scaleX * outer.scaleX, scaleY * outer.scaleY};
}

Pose Layer::poseAt(int frame) const {
    Pose pose{
        {}, rotation.at(frame, from), skew.at(frame, from), scaleX.at(frame, from), scaleY.at(frame, from)};
    // The position is still zero here. With a pivot of 10,0 and a rotation of 90, the pivot moves
    // to 0,10, and adding 10,-10 puts it back.
    const Point movedPivot = pose.matrix().apply(pivot);
    pose.position = {x.at(frame, from) + (pivot.x - movedPivot.x),
                     y.at(frame, from) + (pivot.y - movedPivot.y)};
    for (const Pose& placing : placings) pose = pose.within(placing);
    return pose;
}

std::size_t Layer::keyCount() const {
    std::size_t count = 0;
    forEachTrack(*this, [&](const auto& track) { count += track.keys.size(); });
    return count;
}

void Layer::dropKeys() {
    forEachTrack(*this, [](auto& track) { track.keys.clear(); });
    for (Layer& layer : layers) layer.dropKeys();
}

}  // namespace platform::classic
