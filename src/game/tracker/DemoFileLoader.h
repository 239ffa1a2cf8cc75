#pragma once

namespace game {

/// The reader of input-replay files.
class DemoFileLoader {
public:
    /// A file has been read and its entries are not used up.
    static inline bool isComplete = false;
    /// A file is being chosen or read.
    static inline bool isBegin = false;
};

}  // namespace game
