/*
 * Feeds libFuzzer's inputs to the one reader that FUZZ_TARGET names; the name is looked up at the
 * first input and kept for the process.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Targets.h"

namespace {

const fuzz::Target& chosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const fuzz::Target& target : fuzz::targets()) {
        if (name != nullptr && std::string_view(name) == target.name) return target;
    }
    std::fputs("Set FUZZ_TARGET to one of:\n", stderr);
    for (const fuzz::Target& target : fuzz::targets()) std::fprintf(stderr, "  %s\n", target.name);
    // _Exit runs no exit handlers, so libFuzzer adds no report of its own.
    std::_Exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
    static const fuzz::Target& target = chosenTarget();
    target.read({bytes, bytes + length});
    return 0;
}
