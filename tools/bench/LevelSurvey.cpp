#include "bench/LevelSurvey.h"

#include <algorithm>
#include <vector>

#include "bench/Stopwatch.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"

namespace bench {
namespace {

using platform::Application;
using platform::Quad;

class Mean {
public:
    void add(double sample) {
        _sum += sample;
        ++_count;
    }
    double value() const { return _sum / _count; }

private:
    double _sum = 0;
    int _count = 0;
};

/// A second screen, which shows the bottom picture of the game's and nothing else.
class BackdropScreen final : platform::ScreenLayer {
public:
    BackdropScreen() { _screen.addLayer(*this); }

    double timeFrame(const Quad& backdrop) {
        const bool isUploaded = backdrop.picture == _backdrop.picture;
        _backdrop = backdrop;
        if (!isUploaded) _screen.render();
        Stopwatch watch;
        _screen.render();
        return watch.lap();
    }

private:
    void advance(platform::Duration /*passedTime*/) override {}
    void draw(const platform::Matrix& /*stageToScreen*/, std::vector<Quad>& quads) override {
        quads.push_back(_backdrop);
    }

    platform::Screen _screen{Application::current(), kScreenSize, 0};
    Quad _backdrop;
};

class Surveyor {
public:
    LevelSurvey survey() {
        _run.onEachFrame([this] { onFrame(); });
        _run.enter(1);
        // The line that the first level has begun comes within the frame that builds it, which ends here.
        _run.player().wait(1);
        LevelSurvey costs{};
        for (int level = 1; level <= kLastLevel; ++level) {
            _isRestarting = true;
            _run.restart();
            _isRestarting = false;
            // The means are those of one play: the restart's flash stands in for the opening lids.
            Samples& samples = _samples.at(level - 1);
            samples = {.build = samples.build, .restart = samples.restart};
            _run.win();
            costs.at(level - 1) = {level,
                                   samples.walks.value(),
                                   samples.wholeFrame.value(),
                                   samples.backdropFrame.value(),
                                   samples.build,
                                   samples.restart};
        }
        return costs;
    }

private:
    struct Samples {
        Mean walks;
        Mean wholeFrame;
        Mean backdropFrame;
        double build = 0;
        double restart = 0;
    };

    // The virtual clock never waits, so all the time between two calls is the app's own work.
    void onFrame() {
        const double update = _watch.lap();
        if (_run.level() != 0) {
            sampleLevel(update);
        } else if (isFrameToRender()) {
            Application::current().screen().render();
        }
        _watch.lap();
    }

    void sampleLevel(double update) {
        platform::Screen& screen = Application::current().screen();
        Samples& samples = _samples.at(_run.level() - 1);
        if (std::exchange(_levelsSeen, _run.levelsBuilt()) != _run.levelsBuilt()) {
            screen.render();
            double& cost = _isRestarting ? samples.restart : samples.build;
            cost = std::max(cost, update + _watch.lap());
            return;
        }
        const Quad backdrop = screen.collectQuads().at(0);
        samples.walks.add(update + _watch.lap());
        if (!isFrameToRender()) return;
        screen.render();
        samples.wholeFrame.add(update + _watch.lap());
        samples.backdropFrame.add(_backdropScreen.timeFrame(backdrop));
    }

    AppRun _run;
    BackdropScreen _backdropScreen;
    Stopwatch _watch;
    std::array<Samples, kLastLevel> _samples;
    int _levelsSeen = 0;
    bool _isRestarting = false;
};

}  // namespace

LevelSurvey surveyLevels() {
    return Surveyor().survey();
}

}  // namespace bench
