/*
 * Every few frames the stage's rate is compared with the one measured, then lowered to it at once
 * or raised by a small step. The time scale is renewed in each frame from the result.
 */
#include "game/FrameRateGovernor.h"

#include <algorithm>
#include <cmath>

#include "game/Main.h"
#include "game/Units.h"
#include "platform/classic/Stage.h"
#include "zelkova/ZelG.h"
#include "zelkova/Zelkova.h"

namespace game {
namespace {

using zelkova::ZelG;

constexpr int kFramesPerJudgement = 6;
/// Frames a second.
constexpr double kLowestRate = 15;
constexpr double kRateStep = 3;

}  // namespace

void FrameRateGovernor::update() {
    platform::classic::Stage& stage = *Main::_stage;
    if (++_cntrrR >= kFramesPerJudgement) {
        _cntrrR = 0;
        // Uses the scale of the previous frame, as the new one is set only below. With a target of
        // 31, a rate of 40 drops to 31; with a target of 33 it then climbs to 34.
        const double target = std::trunc(zelkova::Zelkova::mFPS * ZelG::timeScale);
        const double rate = stage.frameRate() > target ? target : stage.frameRate() + kRateStep;
        stage.setFrameRate(std::clamp<double>(rate, kLowestRate, kFrameRate));
    }
    ZelG::timeScale = kFrameRate / stage.frameRate();
}

void FrameRateGovernor::restart() {
    _cntrrR = 0;
    Main::_stage->setFrameRate(kFrameRate);
}

}  // namespace game
