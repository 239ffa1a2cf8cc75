#pragma once

#include <cstdlib>
#include <string>

namespace stress {

/// The number in an environment variable, by which a run is made longer than ctest needs it.
inline int setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text != nullptr ? std::stoi(text) : usual;
}

inline int firstSeed() {
    return setting("MIRELOP_SEED", 1);
}

}  // namespace stress
