/*
 * Counts frames and, about once a second, turns the count into a sample of frame rate and memory
 * for two graphs and two lines of text. start sets the clock readings and counters, update
 * advances them with each call, and takeSample closes an interval and opens the next. Both rates
 * are computed from _currentTime, which only start and update move, so they stand still between
 * calls.
 */
#include "zelkova/debug/ZelPerfomance.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iomanip>
#include <memory>
#include <sstream>
#include <utility>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemFacts.h"
#include "platform/runtime/Text.h"

namespace zelkova {
namespace {

using platform::classic::Shape;

// In pixels of the window.
constexpr int kWidth = 448;
constexpr int kHeight = 170;
constexpr int kGraphLeft = 60;
// 381 pixels: from x = 60 the axis runs to 441, which leaves 7 pixels to the window's right edge.
constexpr int kGraphWidth = kWidth - 67;
constexpr int kGraphHeight = 45;
constexpr int kFpsBaseline = 65;
constexpr int kMemBaseline = 128;
constexpr int kMaxLabelRise = 50;
constexpr int kMinLabelRise = 13;

constexpr std::uint32_t kFpsColor = 0x96FF00;
constexpr std::uint32_t kMemColor = 0x009CFF;

std::string withOneDecimal(double number) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << number;
    return text.str();
}

double perSecond(int count, double seconds) {
    return seconds > 0 ? count / seconds : 0;
}

std::shared_ptr<Shape> makeShapeAt(int x, int y) {
    auto shape = std::make_shared<Shape>();
    shape->setX(x);
    shape->setY(y);
    return shape;
}

}  // namespace

ZelPerfomance::ZelPerfomance(const std::shared_ptr<Sprite>& container, int x, int y)
    : ZelWindow(container, x, y, kWidth, kHeight),
      _fpsGraph(makeGraph(kFpsBaseline, kFpsColor, " fps")),
      _memGraph(makeGraph(kMemBaseline, kMemColor, " mb")),
      _tfInfo(makeLabel(57, 132, formatIn(kGray))),
      _tfRating(makeLabel(57, 146, formatIn(kGray))) {
    setTitle("Perfomance");
    // Each line reaches from its own x to the right edge, here 448 - 57 = 391 pixels.
    for (const auto& line : {_tfInfo, _tfRating}) line->setWidth(kWidth - line->x());
}

void ZelPerfomance::show() {
    redrawDisplay();
    ZelWindow::show();
}

void ZelPerfomance::start() {
    // A second call while running must not reset the interval or the average. After a stop, the
    // clock and the counters begin anew, while samples and extremes carry on.
    if (std::exchange(_isStarted, true)) return;
    _initTime = _itvTime = _currentTime = platform::milliseconds();
    _frameCount = _totalCount = 0;
}

void ZelPerfomance::update() {
    if (!_isStarted) return;
    _currentTime = platform::milliseconds();
    ++_frameCount;
    ++_totalCount;
    // The interval ends with the first frame at or past one second, so it is often a little
    // longer. The rate divides by its real length: 61 frames in 1.22 seconds count as 50 fps.
    if (intervalTime() >= 1) takeSample();
}

double ZelPerfomance::currentFps() const {
    return perSecond(_frameCount, intervalTime());
}

double ZelPerfomance::averageFps() const {
    return perSecond(_totalCount, runningTime());
}

double ZelPerfomance::currentMem() const {
    // The cast comes first so that the fraction survives the divisions. 512,000,000 bytes read as
    // 500.
    return static_cast<double>(platform::memoryInUse()) / 1024 / 1000;
}

// The axes are drawn once and never change, so only the labels and the curve are returned for
// redrawGraph. Axes and curve share their origin at the graph's lower left corner; values
// therefore rise towards negative y. The labels need the close button in place, which the base
// constructor has seen to.
ZelPerfomance::Graph ZelPerfomance::makeGraph(int baseline, std::uint32_t color, const char* unit) {
    const auto axes = makeShapeAt(kGraphLeft, baseline);
    axes->graphics().lineStyle(1, kGray);
    axes->graphics().moveTo(0, -kGraphHeight);
    axes->graphics().lineTo(0, 0);
    axes->graphics().lineTo(kGraphWidth, 0);
    addBeneathCloseButton(axes);

    // For the baseline at 65 the upper label lies at y = 15 and the lower one at 52.
    Graph graph{makeLabel(2, baseline - kMaxLabelRise, formatIn(kGray)),
                makeLabel(2, baseline - kMinLabelRise, formatIn(kGray)), makeShapeAt(kGraphLeft, baseline),
                color, unit};
    addBeneathCloseButton(graph.curve);
    return graph;
}

void ZelPerfomance::takeSample() {
    const double fps = currentFps();
    const double memory = currentMem();
    // The extremes are not narrowed when old samples drop out of the lists, so they can span more
    // than the curve shows.
    minFps = std::min(minFps, fps);
    maxFps = std::max(maxFps, fps);
    minMem = std::min(minMem, memory);
    maxMem = std::max(maxMem, memory);
    // This has to come before the interval is reset below, because currentFps would then give 0
    // for the text.
    if (visible()) redrawDisplay();

    fpsList.push_front(fps);
    memList.push_front(memory);
    // history is public and may shrink by more than one, hence the loop. A negative limit counts
    // as 0; otherwise the loop would go on to pop from an empty list.
    for (auto* samples : {&fpsList, &memList}) {
        while (std::ssize(*samples) > std::max(history, 0)) samples->pop_back();
    }
    _itvTime = _currentTime;
    _frameCount = 0;
}

void ZelPerfomance::redrawDisplay() {
    // Captions and figures take turns.
    const auto write = [](TextField& line, std::initializer_list<std::string> pieces) {
        line.setText("");
        // The first piece is a caption and the flag flips with each one, so new pieces must keep
        // the alternation.
        bool isFigure = false;
        for (const std::string& piece : pieces)
            appendIn(line, piece, std::exchange(isFigure, !isFigure) ? kWhite : kGray);
    };
    write(*_tfInfo,
          {"Current ", withOneDecimal(currentFps()), " fps : Average ", withOneDecimal(averageFps()),
           " fps : Memory Used ", withOneDecimal(currentMem()), " mb"});

    // The averages become whole numbers before the subtraction, so that the parts shown add up to
    // the total: 16 with 5, 4 and 1 leaves 6 for Platform. In 64 bits the difference of 32-bit
    // values cannot overflow.
    const std::int64_t update = platform::toInt32(ratingUpdate.average());
    const std::int64_t render = platform::toInt32(ratingRender.average());
    const std::int64_t plugins = platform::toInt32(ratingPlugins.average());
    const std::int64_t total = platform::toInt32(ratingTotal.average());
    write(*_tfRating,
          {"Upd ", std::to_string(update), " ms : Rnd ", std::to_string(render), " ms : Plg ",
           std::to_string(plugins), " ms : Platform ", std::to_string(total - update - render - plugins),
           " ms : Total ", std::to_string(total), " ms"});

    redrawGraph(_fpsGraph, fpsList, minFps, maxFps);
    redrawGraph(_memGraph, memList, minMem, maxMem);
}

void ZelPerfomance::redrawGraph(const Graph& graph, const std::deque<double>& samples, double min,
                                double max) const {
    // In the first second there may be no sample yet, and min would be written out as the largest
    // double.
    if (runningTime() >= 1) {
        graph.maxLabel->setText(withOneDecimal(max) + graph.unit);
        graph.minLabel->setText(withOneDecimal(min) + graph.unit);
    }

    platform::classic::Graphics& pen = graph.curve->graphics();
    pen.clear();
    pen.lineStyle(1, graph.color);
    // 60 samples have 59 gaps, so each step is 381 / 59, about 6.46 pixels. The lower limit of 1
    // guards against dividing by zero when history is 1.
    const double step = kGraphWidth / std::max(history - 1.0, 1.0);
    // The newest sample lies on the left axis and older ones follow to the right. With extremes of
    // 30 and 60, a sample of 45 has level 0.5 and is drawn 22.5 pixels above the baseline.
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Samples that are all alike run along the middle.
        const double level = max > min ? (samples[index] - min) / (max - min) : 0.5;
        if (index == 0) pen.moveTo(0, -kGraphHeight * level);
        pen.lineTo(static_cast<double>(index) * step, -kGraphHeight * level);
    }
}

}  // namespace zelkova
