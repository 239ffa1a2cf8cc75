#pragma once

#include <algorithm>
#include <concepts>
#include <utility>
#include <vector>

#include "platform/classic/art/Easing.h"

namespace platform::classic {

/// One property of a layer through the frames. Real numbers move between keys; other values jump.
template <class Value>
class Track {
public:
    struct Key {
        int frame;
        Value value;
        Easing easing;
    };

    Value first{};
    /// In the order of their frames.
    std::vector<Key> keys;

    void addKey(Key key) { keys.insert(firstAfter(key.frame), std::move(key)); }

    /// `first` is the value on `firstFrame`, the layer's first, unless a key comes before that.
    Value at(int frame, int firstFrame) const {
        const auto next = firstAfter(frame);
        const bool hasPassedKey = next != keys.begin();
        const Value& from = hasPassedKey ? (next - 1)->value : first;
        if constexpr (std::floating_point<Value>) {
            if (next != keys.end()) {
                const int start = hasPassedKey ? (next - 1)->frame : firstFrame;
                if (frame <= start) return from;
                return from +
                       (next->value - from) * next->easing(double(frame - start) / (next->frame - start));
            }
        }
        return from;
    }

private:
    auto firstAfter(int frame) const {
        return std::partition_point(keys.begin(), keys.end(),
                                    [&](const Key& key) { return key.frame <= frame; });
    }
};

}  // namespace platform::classic
