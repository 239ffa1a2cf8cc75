#pragma once

#include <functional>
#include <optional>

#include "game/tracker/Replay.h"
#include "platform/storage/FileChooser.h"

namespace game {

/// Has the player choose an input-replay file, and hands out its entries. It never throws.
class DemoFileLoader {
public:
    /// Both give none when no entry is left. Taking the last entry clears both flags.
    static std::optional<Replay::Entry> GetStateAndNext();
    static std::optional<Replay::Entry> GetCurrState();

    /// The loader must be kept until the choice has been made.
    void Browse();

    /// A file has been read and its entries are not used up.
    static inline bool isComplete = false;
    /// A file is being chosen or read.
    static inline bool isBegin = false;

    /// For whoever plays a replay back, to act on a "Level" or a "Death" entry. The loader does not call
    /// them.
    static inline std::function<void(int level)> createLevel;
    static inline std::function<void(int level)> deadthLevel;

private:
    platform::FileChooser mFileReference;
};

}  // namespace game
