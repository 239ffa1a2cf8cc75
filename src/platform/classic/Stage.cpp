/*
 * Runs the root of the display tree: its size and scaling, the keyboard focus and the frame clock.
 * Settings that change the stage's size compare it before and after and send a resize event only
 * for a real difference. State is updated before events go out, because listeners may call back
 * into the stage. Objects that leave the tree are reported to `forget`, which drops the references
 * to them.
 */
#include "platform/classic/Stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/classic/MovieClip.h"
#include "platform/classic/StageInput.h"
#include "platform/classic/StageOverlay.h"
#include "platform/classic/TextField.h"

namespace platform::classic {
namespace {

constexpr double kMinFrameRate = 0.01;
constexpr double kMaxFrameRate = 1000;

// Lists parents before their children. Clips with a single frame are left out, but what lies in
// them is still searched.
void collectAnimatedClips(const Sprite& sprite, std::vector<std::shared_ptr<MovieClip>>& clips) {
    for (const auto& child : sprite.children()) {
        auto* branch = dynamic_cast<Sprite*>(child.get());
        if (branch == nullptr) continue;
        auto* clip = dynamic_cast<MovieClip*>(branch);
        // The new pointer shares ownership with `child`, so a listed clip outlives its removal
        // from the tree.
        if (clip != nullptr && clip->totalFrames() > 1) clips.emplace_back(child, clip);
        collectAnimatedClips(*branch, clips);
    }
}

}  // namespace

// The value serves as the index, so the names must follow the order of the enum; `at` throws for a
// value beyond them.
std::string_view toText(StageScaleMode mode) {
    return std::array{"showAll", "noScale", "noBorder", "exactFit"}.at(static_cast<std::size_t>(mode));
}

std::string_view toText(StageQuality quality) {
    return std::array{"low", "medium", "high", "best"}.at(static_cast<std::size_t>(quality));
}

std::string_view toText(StageOrientation orientation) {
    constexpr std::array names{"default", "rotatedLeft", "rotatedRight", "upsideDown"};
    return names.at(static_cast<std::size_t>(orientation));
}

Stage::Stage(Size size)
    : _size(size),
      _screenSize(size),
      _input(std::make_unique<StageInput>(*this)),
      _overlay(std::make_unique<StageOverlay>(*this)) {
    // Children inherit this pointer when they are added, and it marks the stage as one that cannot
    // be a child.
    _stage = this;
}

Stage::~Stage() {
    while (!_children.empty()) removeChild(*_children.back());
}

Size Stage::stageSize() const {
    return _scaleMode == StageScaleMode::noScale ? _screenSize : _size;
}

void Stage::setFrameRate(double framesPerSecond) {
    // Clamping would let NaN through, so it is ignored.
    if (!std::isnan(framesPerSecond)) _frameRate = std::clamp(framesPerSecond, kMinFrameRate, kMaxFrameRate);
}

void Stage::setScaleMode(StageScaleMode mode) {
    const Size before = stageSize();
    _scaleMode = mode;
    if (stageSize() != before) dispatchEvent(Event(kResize));
}

void Stage::setFocus(TextField* field) {
    // A field that is not on this stage counts as no field, which clears the focus.
    if (field != nullptr && field->stage() != this) field = nullptr;
    if (field == _focus) return;
    // The focus is exchanged before the event, so a listener already sees the new one.
    if (TextField* before = std::exchange(_focus, field)) {
        before->setFocused(false);
        before->dispatchEvent(Event(TextField::kFocusOut, true));
    }
    // That listener may have moved the focus on, or removed the field.
    if (field != nullptr && _focus == field) {
        field->setFocused(true);
        field->dispatchEvent(Event(TextField::kFocusIn, true));
    }
}

void Stage::setScreenSize(Size size) {
    const Size before = stageSize();
    _screenSize = size;
    if (stageSize() != before) dispatchEvent(Event(kResize));
}

void Stage::setSize(Size size) {
    const Size before = stageSize();
    _size = _screenSize = size;
    if (stageSize() != before) dispatchEvent(Event(kResize));
}

// With a stage of 800 by 600 on a screen of 1920 by 1200, the scales are 2.4 and 2. `showAll`
// takes 2 and leaves 320 spare pixels across, 160 on the left when centred. `noBorder` takes 2.4,
// which makes the spare height -240: centred, 120 pixels are cut off above and below.
Matrix Stage::stageToScreen() const {
    double scaleX = static_cast<double>(_screenSize.width) / std::max(_size.width, 1);
    double scaleY = static_cast<double>(_screenSize.height) / std::max(_size.height, 1);
    switch (_scaleMode) {
        case StageScaleMode::showAll: scaleX = scaleY = std::min(scaleX, scaleY); break;
        case StageScaleMode::noBorder: scaleX = scaleY = std::max(scaleX, scaleY); break;
        case StageScaleMode::noScale: scaleX = scaleY = 1; break;
        case StageScaleMode::exactFit: break;
    }
    const Point spare{_screenSize.width - _size.width * scaleX, _screenSize.height - _size.height * scaleY};
    const double left = _align == StageAlign::topLeft ? 0 : spare.x / 2;
    const double top = _align == StageAlign::topLeft  ? 0
                       : _align == StageAlign::bottom ? spare.y
                                                      : spare.y / 2;
    // Rounding puts the stage's origin on the corner of a pixel.
    return {scaleX, 0, 0, scaleY, std::round(left), std::round(top)};
}

void Stage::advanceFrame() {
    // The clips are gathered first because advancing one may change the tree that is being walked.
    std::vector<std::shared_ptr<MovieClip>> clips;
    collectAnimatedClips(*this, clips);
    for (const auto& clip : clips) {
        // Tested only when its turn comes, so a clip stopped by an earlier one stays where it is.
        if (clip->_isPlaying) clip->advance();
    }
    dispatchEvent(Event(kEnterFrame));
}

void Stage::forget(DisplayObject& leaving) {
    // The focus is cleared without a focus-out event: the branch is still being moved at this
    // point.
    if (&leaving == _focus) std::exchange(_focus, nullptr)->setFocused(false);
    _input->forget(leaving);
}

}  // namespace platform::classic
