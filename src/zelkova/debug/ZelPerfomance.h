#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>

#include "platform/classic/Shape.h"
#include "zelkova/debug/ZelWindow.h"
#include "zelkova/utils/ZelRating.h"

namespace zelkova {

/// A window that samples the frame rate and the memory in use once a second, and draws both as graphs.
class ZelPerfomance : public ZelWindow {
public:
    static constexpr std::size_t kRatedFrames = 30;

    ZelPerfomance(const std::shared_ptr<Sprite>& container, int x, int y);

    void show() override;
    void start();
    /// What has been measured stays.
    void stop() { _isStarted = false; }
    /// Once a frame, shown or not.
    void update();

    /// Since the last sample, and since the start; 0 while no time has passed.
    double currentFps() const;
    double averageFps() const;
    /// In units of 1024 by 1000 bytes.
    double currentMem() const;
    /// In seconds.
    double runningTime() const { return (_currentTime - _initTime) / 1000.0; }
    double intervalTime() const { return (_currentTime - _itvTime) / 1000.0; }

    double minFps = std::numeric_limits<double>::max();
    double maxFps = std::numeric_limits<double>::denorm_min();
    double minMem = std::numeric_limits<double>::max();
    double maxMem = std::numeric_limits<double>::denorm_min();
    /// How many samples are kept, the newest first.
    int history = 60;
    std::deque<double> fpsList;
    std::deque<double> memList;

    /// Milliseconds a frame, for whoever measures them to add; the frame loop does not.
    ZelRating ratingPlugins{kRatedFrames};
    ZelRating ratingUpdate{kRatedFrames};
    ZelRating ratingRender{kRatedFrames};
    ZelRating ratingTotal{kRatedFrames};

private:
    struct Graph {
        std::shared_ptr<TextField> maxLabel;
        std::shared_ptr<TextField> minLabel;
        std::shared_ptr<platform::classic::Shape> curve;
        std::uint32_t color;
        const char* unit;
    };

    Graph makeGraph(int baseline, std::uint32_t color, const char* unit);
    void takeSample();
    void redrawDisplay();
    void redrawGraph(const Graph& graph, const std::deque<double>& samples, double min, double max) const;

    // Readings of the clock, in milliseconds.
    std::uint32_t _initTime = 0;
    std::uint32_t _itvTime = 0;
    std::uint32_t _currentTime = 0;
    int _frameCount = 0;
    int _totalCount = 0;
    bool _isStarted = false;

    Graph _fpsGraph;
    Graph _memGraph;
    std::shared_ptr<TextField> _tfInfo;
    std::shared_ptr<TextField> _tfRating;
};

}  // namespace zelkova
