/*
 * Reads a chosen file into one shared `Replay` and hands out its entries. `Browse` raises
 * `isBegin`, the chooser's callback settles both flags, and `GetStateAndNext` then uses the
 * entries up.
 */
#include "game/tracker/DemoFileLoader.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/storage/Files.h"
#include "zelkova/utils/PerRun.h"

namespace game {
namespace {

Replay& storage() {
    static zelkova::PerRun<Replay> instance;
    return instance.get();
}

zelkova::PerRunValues flags{DemoFileLoader::isComplete, DemoFileLoader::isBegin};

bool tryToRead(const std::string& path) {
    try {
        // The assignment comes after reading and parsing, so a failure in either leaves the
        // earlier replay in place.
        storage() = Replay(platform::readFile(path));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::optional<Replay::Entry> DemoFileLoader::GetStateAndNext() {
    // The entry is copied first, because `advance` may remove the run that holds it.
    const std::optional<Replay::Entry> entry = GetCurrState();
    storage().advance();
    if (!GetCurrState()) isComplete = isBegin = false;
    return entry;
}

std::optional<Replay::Entry> DemoFileLoader::GetCurrState() {
    return storage().current();
}

void DemoFileLoader::Browse() {
    flags.begin();
    isComplete = false;
    isBegin = true;
    mFileReference.browse({"Text Files: *.csv", "*.csv"}, [](const std::optional<std::string>& path) {
        // Without a path nothing is read and `isComplete` stays false.
        isComplete = path && tryToRead(*path);
        isBegin = false;
    });
}

}  // namespace game
