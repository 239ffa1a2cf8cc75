/*
 * Slides two lids together over the display and apart again, carrying a style's contents with
 * them. BeginCloseEye() and BeginOpenEye() only set a direction; the timer's ticks do the moving,
 * and eventComplete reports the end after a short rest. SetEyeToClose() and SetEyeToOpen() jump
 * there without an event. init() must run first, because the other calls use the lids and the
 * style it makes.
 */
#include "game/screens/ScreenFade.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "game/Sounds.h"
#include "game/symbols/Symbols.h"
#include "platform/runtime/Runtime.h"
#include "zelkova/ZelSoundManager.h"

namespace game {
namespace {

constexpr std::chrono::milliseconds kTick{33};
/// Ticks for which the lids lie at their end before a movement is complete.
constexpr int kRestTicks = 3;
/// The closing sound starts this many ticks before the lids meet.
constexpr int kSoundLeadTicks = 3;
/// Pixels below the display at which the open bottom lid waits.
constexpr double kBottomClearance = 50;

std::shared_ptr<ZelActor> makeLid(std::string_view symbol) {
    auto picture = std::make_shared<ZelAnimation>();
    picture->makeFromMovieClip(*Symbols::create(symbol), true);
    auto lid = std::make_shared<ZelActor>();
    lid->addAnimation(picture);
    lid->tag = tag::kLid;
    lid->isNeedShift = false;
    return lid;
}

double heightOf(const ZelActor& lid) {
    return scene::shownPixelSize(lid).y;
}

/// In whole pixels, given in design units.
Point centreOf(const ZelActor& lid) {
    const Point size = scene::shownPixelSize(lid);
    return {std::trunc(lid.x() + size.x / 2) / ZelG::scale, std::trunc(lid.y() + size.y / 2) / ZelG::scale};
}

}  // namespace

void ScreenFade::init() {
    _topEyeSocket = makeLid("mc_TopDoor");
    _bottomEyeSocket = makeLid("mc_BottomDoor");
    _style = std::make_shared<BasicStyle>();
    _updateTimer.emplace(kTick, platform::Timer::Mode::repeating, [] { updateTimer_Timer(); });
    _updateTimer->start();
}

void ScreenFade::destroy() {
    _updateTimer.reset();
    eventComplete.clear();
    eventProcess.clear();
    scene::discard(_style);
    scene::discard(_topEyeSocket);
    scene::discard(_bottomEyeSocket);
    _state = OPEN_EYE;
    _stateUpdate = _isPaused = _soundFlag = false;
    _delayCounter = 0;
}

// Also cuts short a movement under way: snap() puts the lids at one end and no eventComplete
// follows.
void ScreenFade::Refresh(State state, int speed) {
    _speed = speed;
    ZelG::defGang->add(_topEyeSocket);
    ZelG::defGang->add(_bottomEyeSocket);
    _style->Refresh();
    scene::sort();
    snap(state);
}

void ScreenFade::SetEyeToClose() {
    placeLids(0, ZelG::height - heightOf(*_bottomEyeSocket));
    settle(CLOSE_EYE);
}

void ScreenFade::SetEyeToOpen() {
    placeLids(-heightOf(*_topEyeSocket), ZelG::height + kBottomClearance);
    settle(OPEN_EYE);
}

// Open lids are hidden by settle(), so they must be shown before they move. Opening has no such
// need, as closed lids are visible already.
void ScreenFade::BeginCloseEye() {
    _topEyeSocket->setVisible(true);
    _bottomEyeSocket->setVisible(true);
    beginMoving(CLOSE_EYE);
}

void ScreenFade::BeginOpenEye() {
    beginMoving(OPEN_EYE);
}

void ScreenFade::reveal(int speed) {
    Refresh(CLOSE_EYE, speed);
    BeginOpenEye();
}

void ScreenFade::setPaused(bool isPaused) {
    _isPaused = isPaused;
    // Started even for a pause: a movement under way, or an animating style, runs to its end, and
    // the tick then stops the timer itself.
    if (_updateTimer) _updateTimer->start();
}

void ScreenFade::setStyle(std::shared_ptr<BasicStyle> style) {
    auto replaced = std::exchange(_style, std::move(style));
    replaced->destroy();
    // The loop holds the old style until later, so a style whose own handler called this is not
    // freed while that handler runs.
    platform::Runtime::current().loop().post([held = std::move(replaced)] {});
}

void ScreenFade::StyleUpdate() {
    _style->Update(centreOf(*_topEyeSocket), centreOf(*_bottomEyeSocket));
}

void ScreenFade::updateTimer_Timer() {
    if (_stateUpdate) {
        eventProcess.dispatch();
        if (_state == OPEN_EYE) {
            stepOpen();
        } else {
            stepClosed();
        }

        // With a speed of 30 and a top lid 300 pixels high, opening reaches -300 exactly on tick
        // 10, which does not count yet. Ticks 11 to 14 do, and the fourth of them completes the
        // movement.
        if (_delayCounter > kRestTicks) {
            _delayCounter = 0;
            _soundFlag = false;
            // Must come before the dispatch: a listener may begin the next movement, which
            // snapping afterwards would cancel.
            snap(_state);
            eventComplete.dispatch(_state);
        }
    }
    StyleUpdate();
    if (_updateTimer && _isPaused && !_stateUpdate && !_style->isAnimating()) _updateTimer->stop();
}

void ScreenFade::beginMoving(State state) {
    _stateUpdate = true;
    _state = state;
    // The timer may have stopped itself during a pause.
    if (_updateTimer) _updateTimer->start();
}

void ScreenFade::stepOpen() {
    const double end = -heightOf(*_topEyeSocket);
    const double topY = _topEyeSocket->y() - _speed;
    // The top lid alone times the movement; snap() then puts the bottom lid at its end, wherever
    // it has got to.
    if (topY < end) ++_delayCounter;
    placeLids(std::max(topY, end), std::min(_bottomEyeSocket->y() + _speed, ZelG::height + kBottomClearance));
}

void ScreenFade::stepClosed() {
    const double topY = _topEyeSocket->y() + _speed;
    if (topY > 0) ++_delayCounter;
    placeLids(std::min(topY, 0.0),
              std::max(_bottomEyeSocket->y() - _speed, ZelG::height - heightOf(*_bottomEyeSocket)));

    // At a speed of 30, a lid that starts from -290 sets off the sound at -80 on tick 7, and the
    // lids meet on tick 10. The flag keeps it to once a movement.
    if (_delayCounter == 0 && topY > -kSoundLeadTicks * _speed && !_soundFlag) {
        _soundFlag = true;
        if (!ZelG::sounds->isPlaying("eyeClose")) sounds::play("eyeClose");
    }
}

void ScreenFade::snap(State state) {
    if (state == OPEN_EYE) {
        SetEyeToOpen();
    } else {
        SetEyeToClose();
    }
}

void ScreenFade::settle(State state) {
    _state = state;
    _stateUpdate = false;
    _topEyeSocket->setVisible(state == CLOSE_EYE);
    _bottomEyeSocket->setVisible(state == CLOSE_EYE);
    // Last, so that the style is placed by the lids' final position.
    StyleUpdate();
}

// Takes pixels, like the callers' arithmetic, and hands design units to scene::place().
void ScreenFade::placeLids(double topY, double bottomY) {
    scene::place(*_topEyeSocket, {0, topY / ZelG::scale});
    scene::place(*_bottomEyeSocket, {0, bottomY / ZelG::scale});
}

}  // namespace game
