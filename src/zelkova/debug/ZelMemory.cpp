/*
 * Keeps weak references to labelled objects and writes those still alive to the log on request. A
 * request passes through two waits: beginRun listens for the stage's frames, countFrame counts
 * them and then starts a timer, and the timer calls report. The Tracker that tracker() hands out
 * holds both the entries and the state of the wait, so a new request takes over the wait of an
 * earlier one.
 */
#include "zelkova/debug/ZelMemory.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/gpu/Stage.h"
#include "platform/runtime/Timer.h"
#include "zelkova/ZelG.h"
#include "zelkova/utils/PerRun.h"

namespace zelkova {
namespace {

using platform::gpu::EnterFrameEvent;

constexpr int kFramesBeforeReport = 3;
constexpr std::chrono::milliseconds kReportDelay{40};

class Tracker {
public:
    void track(const std::shared_ptr<ZelBasic>& object, std::string label) {
        // Dead entries go at each call, so the list does not fill up with objects that have come
        // and gone. A null object leaves an entry that counts as expired, which report drops
        // before it writes.
        std::erase_if(_tracking, [&](const Entry& entry) {
            return entry.object.expired() || entry.object.lock() == object;
        });
        _tracking.push_back({object, std::move(label)});
    }

    void beginRun(std::vector<std::string> labels) {
        _highlightLabels = std::move(labels);
        _count = 0;
        // An earlier request may already have counted its frames. Its timer would otherwise fire
        // early, with the new words. Without a stage no frames are counted, and no report follows.
        _reportTimer.stop();
        if (const auto stage = ZelG::stage.lock()) {
            stage->addEventListener(EnterFrameEvent::kEnterFrame, _frameListener, {.weak = true});
        }
    }

private:
    struct Entry {
        std::weak_ptr<ZelBasic> object;
        std::string label;
    };

    void countFrame(const EnterFrameEvent& event) {
        // The first two frames return here; the third ends the listening and starts the timer.
        if (++_count < kFramesBeforeReport) return;
        event.target()->removeEventListener(EnterFrameEvent::kEnterFrame, _frameListener);
        _reportTimer.start();
    }

    // The search is case-sensitive and covers both the object's text and its label. An empty list
    // highlights nothing, while an empty word matches every line.
    bool isHighlighted(const std::string& text, const std::string& label) const {
        return std::any_of(_highlightLabels.begin(), _highlightLabels.end(), [&](const std::string& word) {
            return text.find(word) != text.npos || label.find(word) != label.npos;
        });
    }

    void report() {
        std::erase_if(_tracking, [](const Entry& entry) { return entry.object.expired(); });
        ZelG::log("  Remaining references in the ZelMemory", "data");
        ZelG::log(ZelMemory::kRule, "data");

        int highlighted = 0;
        for (const Entry& entry : _tracking) {
            // The pointer from lock() lives until the end of the statement, which keeps the object
            // alive while its text is made.
            const std::string text = ZelValue(entry.object.lock().get()).toString();
            const bool isHit = isHighlighted(text, entry.label);
            highlighted += isHit ? 1 : 0;
            ZelG::log("  " + text + " - " + entry.label, isHit ? "result" : "data");
        }

        if (highlighted > 0) {
            ZelG::log("", "data");
            ZelG::log("  Num of highlighting lines: " + std::to_string(highlighted), "result");
        }
        if (_tracking.empty()) ZelG::log("  ZelMemory is empty.", "data");
        ZelG::log("", "data");
    }

    std::vector<Entry> _tracking;
    std::vector<std::string> _highlightLabels;
    int _count = 0;
    // This callback and the timer's capture this, so a Tracker must stay at its address.
    platform::Listener<EnterFrameEvent> _frameListener{
        [this](const EnterFrameEvent& event) { countFrame(event); }};
    platform::Timer _reportTimer{kReportDelay, platform::Timer::Mode::once, [this] { report(); }};
};

Tracker& tracker() {
    static PerRun<Tracker> instance;
    return instance.get();
}

}  // namespace

void ZelMemory::track(const std::shared_ptr<ZelBasic>& object, const std::optional<std::string>& label) {
    tracker().track(object, label.value_or("?"));
}

void ZelMemory::callGarbageCollector(std::vector<std::string> labels) {
    tracker().beginRun(std::move(labels));
}

}  // namespace zelkova
