#pragma once

namespace qvgamewrapper {

/// Held by `Maker` while it makes an object whose constructor refuses any other caller.
template <class Maker>
class CreationPermit {
public:
    CreationPermit() { ++_count; }
    CreationPermit(const CreationPermit&) = delete;
    CreationPermit& operator=(const CreationPermit&) = delete;
    ~CreationPermit() { --_count; }

    static bool isHeld() { return _count > 0; }

private:
    static inline int _count = 0;
};

}  // namespace qvgamewrapper
