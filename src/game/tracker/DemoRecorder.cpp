/*
 * Packs key states into runs of equal frames and sends them as text through the tracker.
 * `RegisterKeys` adds to a per-run queue, and `ManageAndSend` drains it when enough has gathered
 * or when a level marker goes out, so runs reach the tracker ahead of the marker that follows
 * them.
 */
#include "game/tracker/DemoRecorder.h"

#include <deque>

#include "zelkova/utils/PerRun.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr double kMaxPendingSeconds = 10;
constexpr int kMaxRunFrames = 999;
constexpr std::size_t kSendLength = 239;  // characters
constexpr std::size_t kFullLength = 240;

struct KeyRun {
    std::string code;
    int count = 1;

    // Code 101 held for 12 frames gives "10112", and for a single frame "101".
    std::string line() const { return code + (count > 1 ? std::to_string(count) : "") + "\n"; }
    // It allows for a separator before the count, which the line does not have.
    std::size_t estimatedLength() const { return line().size() + (count > 1 ? 1 : 0); }
};

struct Pending {
    std::deque<KeyRun> storage;
    double timeCount = 0;
};

Pending& pending() {
    static zelkova::PerRun<Pending> instance;
    return instance.get();
}

}  // namespace

void DemoRecorder::BeginLevel(int level) {
    ManageAndSend("L_" + std::to_string(level) + "\n");
}

void DemoRecorder::DeathLevel(int level) {
    ManageAndSend("D_" + std::to_string(level) + "\n");
}

void DemoRecorder::RegisterKeys(bool key1, bool key2, bool key3, bool key4) {
    auto& [storage, timeCount] = pending();
    timeCount += kFrameSeconds;

    // Each key has its own decimal digit: key1 and key3 together give 101, key4 alone gives 10,
    // and no key gives 0.
    const std::string code = std::to_string(1000 * key2 + 100 * key3 + 10 * key4 + key1);
    // A run that has reached the limit is closed and the next equal frame starts a new one, so a
    // count never has more than three digits.
    if (!storage.empty() && storage.back().code == code && storage.back().count < kMaxRunFrames) {
        ++storage.back().count;
    } else {
        storage.push_back({code});
    }

    std::size_t length = 0;
    for (const KeyRun& run : storage) length += run.estimatedLength();
    if (length >= kSendLength || timeCount > kMaxPendingSeconds) ManageAndSend();
}

void DemoRecorder::ManageAndSend(const std::string& suffix) {
    auto& [storage, timeCount] = pending();
    // Markers reset the time as well, so it is measured from the last message of either kind.
    timeCount = 0;
    std::string text;
    // The size is tested before a line is added, so the text can pass the limit by one line. The
    // suffix is not counted.
    for (; !storage.empty() && text.size() <= kFullLength; storage.pop_front())
        text += storage.front().line();
    tracker.customMessage(text + suffix);
}

}  // namespace game
