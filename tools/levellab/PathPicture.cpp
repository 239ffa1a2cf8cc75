/*
 * Gathers one picture of an attempt while it is played. The constructor draws the gestures onto a
 * sprite of marks, watch then extends the paths and takes screenshots frame by frame, and save
 * lays the level, the marks and the stills on one sheet. Marks are kept in design units and are
 * scaled to the screenshots only in save.
 */
#include "levellab/PathPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/G.h"
#include "game/objects/Cogwheel.h"
#include "platform/classic/TextField.h"
#include "platform/runtime/Application.h"
#include "zelkova/ZelG.h"

namespace levellab {
namespace {

using platform::Matrix;
using platform::Point;
using platform::classic::Pixels;
using zelkova::ZelG;

/// The lids are open, and the player has not yet acted.
constexpr int kLevelFrame = 16;
constexpr int kLabelInterval = 10;
constexpr double kLabelSpacing = 25;
constexpr int kStillColumns = 3;
// Keep this a multiple of kStillColumns, or the whole-number division in save leaves no room for
// the last row.
constexpr int kStillCount = 6;

constexpr std::uint32_t kEyeColor = 0xFF2060;
constexpr std::uint32_t kCogwheelColor = 0x2060FF;
constexpr std::uint32_t kGestureColor = 0x00A000;

}  // namespace

PathPicture::PathPicture(const Solution& solution, int frameCount) : _frameCount(frameCount) {
    drawGestures(solution);
}

void PathPicture::watch(const Outcome& outcome) {
    auto& application = platform::Application::current();
    // An attempt shorter than this is pictured on its last frame, so that save has a level to draw
    // and a size to go by.
    if (outcome.frame == std::min(kLevelFrame, _frameCount)) _level = application.screenshot();
    const int nextStill = static_cast<int>(_stills.size()) + 1;
    // With 616 frames in all, the stills fall on frames 116, 216 and so on to 616.
    if (outcome.frame >= kLevelFrame + (_frameCount - kLevelFrame) * nextStill / kStillCount &&
        nextStill <= kStillCount) {
        _stills.push_back(application.screenshot());
    }

    // The eye's path is kept under this picture's own address, which no cogwheel can share.
    extendPath(this, outcome.eye, kEyeColor);
    game::G::forEach<game::Cogwheel>(
        [&](const auto& wheel) { extendPath(&wheel, wheel.position(), kCogwheelColor); });
    // Measured from the last label, so that an eye at rest does not pile up labels.
    const double moved = std::hypot(outcome.eye.x - _lastLabelled.x, outcome.eye.y - _lastLabelled.y);
    if (outcome.frame % kLabelInterval == 0 && moved > kLabelSpacing) {
        label(std::to_string(outcome.frame), outcome.eye, kEyeColor);
        _lastLabelled = outcome.eye;
    }
}

void PathPicture::save(const std::string& path) const {
    const double shrink = 1.0 / kStillColumns;
    Pixels sheet(_level.width(),
                 _level.height() + _level.height() * (kStillCount / kStillColumns) / kStillColumns);
    sheet.draw(_level);
    sheet.draw(*_marks, Matrix::scaling(ZelG::scale, ZelG::scale).then(Matrix::translation(ZelG::shiftX, 0)));
    for (std::size_t i = 0; i < _stills.size(); ++i) {
        // Rows count from 3 because the shrinking to a third comes after the shift: with a level
        // of 1920x1080, still 4 has column 1 and row 4 and lands at 640, 1440.
        const std::size_t row = i / kStillColumns + kStillColumns;
        const Matrix place =
            Matrix::translation(1.0 * _level.width() * (i % kStillColumns), 1.0 * _level.height() * row);
        sheet.draw(_stills[i], place.then(Matrix::scaling(shrink, shrink)));
    }
    sheet.save(path);
}

void PathPicture::drawGestures(const Solution& solution) {
    auto& graphics = _marks->graphics();
    graphics.lineStyle(2, kGestureColor);
    for (const auto& [frame, gesture, command] : solution.inputs()) {
        const Point at = command.position;
        if (command.kind == playtest::Command::Kind::move) graphics.lineTo(at.x, at.y);
        if (command.kind != playtest::Command::Kind::press) continue;
        graphics.drawCircle(at.x, at.y, 6);
        // Puts the pen back at the press, where the line of the moves that follow begins.
        graphics.moveTo(at.x, at.y);
        label(std::to_string(gesture + 1) + " @" + std::to_string(frame), {at.x, at.y + 20}, kGestureColor);
    }
}

void PathPicture::extendPath(const void* owner, Point position, std::uint32_t color) {
    // A new owner is entered at its present position, so its first line has no length; a known one
    // goes on from where its path ended.
    const Point from = std::exchange(_pathEnds.try_emplace(owner, position).first->second, position);
    auto& graphics = _marks->graphics();
    graphics.lineStyle(1.5, color);
    graphics.moveTo(from.x, from.y);
    graphics.lineTo(position.x, position.y);
}

void PathPicture::label(const std::string& text, Point position, std::uint32_t color) {
    const auto field = std::make_shared<platform::classic::TextField>();
    field->setDefaultTextFormat({.size = 10, .color = color, .bold = true});
    field->setOutline(platform::classic::TextOutline{0xFFFFFF, 2});
    field->setText(text);
    field->setPosition({position.x, position.y - 14});
    _marks->addChild(field);
}

}  // namespace levellab
