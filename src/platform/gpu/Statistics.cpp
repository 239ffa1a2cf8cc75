/*
 * Counts frames and their time until a second has passed, then works out the rate and drops the
 * painted panel. The next draw paints a new one, and later draws reuse it, so text is laid out
 * about once a second rather than on each frame. Memory and picture figures are taken at that
 * painting.
 */
#include "platform/gpu/Statistics.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "platform/classic/Pixels.h"
#include "platform/classic/TextField.h"
#include "platform/runtime/SystemFacts.h"
#include "platform/runtime/Text.h"

namespace platform::gpu {
namespace {

constexpr Duration kUpdateInterval = std::chrono::seconds(1);
constexpr Size kPanelSize{100, 48};
constexpr std::size_t kBytesPerMegabyte = std::size_t{1024} * 1024;

classic::Pixels paintPanel(const std::string& text) {
    const auto field = std::make_shared<classic::TextField>();
    field->setDefaultTextFormat({.size = 12, .color = 0xFFFFFF});
    field->setText(text);
    classic::Pixels panel(kPanelSize.width, kPanelSize.height, 0xFF000000);
    panel.draw(*field);
    return panel;
}

}  // namespace

void Statistics::advance(Duration passedTime) {
    ++_frames;
    _time += passedTime;
    if (_time < kUpdateInterval) return;
    // Divides by the time that really passed, not by the interval: 30 frames in 1.2 seconds give
    // 25.
    _frameRate = _frames / std::chrono::duration<double>(_time).count();
    _frames = 0;
    _time = Duration(0);
    _panel.reset();
}

void Statistics::draw(const Placement& placement, std::vector<Quad>& quads) {
    if (!_panel) {
        // The panel is not yet among the quads, so it does not count itself. The rate keeps one
        // decimal: 59.94 shows as 59.9.
        _panel = std::make_shared<const HeldPixels>(
            paintPanel("FPS: " + numberToText(std::round(_frameRate * 10) / 10) +
                       "\nMemory: " + std::to_string(memoryInUse() / kBytesPerMegabyte) +
                       " MB\nPictures: " + std::to_string(quads.size())));
    }
    quads.push_back({_panel, placement});
}

}  // namespace platform::gpu
