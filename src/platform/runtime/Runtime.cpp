/*
 * Keeps the one current run in a global pointer, through which the free functions reach its
 * options, clock and facilities. The constructor sets the pointer and the destructor clears it
 * last, so code that runs during the teardown can still call current(). Facilities are made on
 * first request and kept in a list whose order decides the order of destruction.
 */
#include "platform/runtime/Runtime.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/runtime/SystemFacts.h"

namespace platform {
namespace {

Runtime* currentRuntime = nullptr;

struct RandomSource {
    std::mt19937_64 generator{Runtime::current().options().seed.value_or(std::random_device()())};
};

void printUncaught(const std::exception& error) {
    std::fprintf(stderr, "Uncaught error: %s\n", error.what());
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)), _loop(_options.clock) {
    // Throwing here leaves the pointer of the run under way untouched, because the destructor does
    // not run for an object whose constructor failed.
    if (currentRuntime != nullptr) throw std::logic_error("A run is already under way.");
    currentRuntime = this;
    mapLargeBlocksApart();
    _rootDomain.setErrorHandler(_options.onUncaughtError ? _options.onUncaughtError : printUncaught);
}

Runtime::~Runtime() {
    _rootDomain.release();
    while (!_facilities.empty()) {
        // Out of the list first: a facility's destructor may ask for another.
        const Slot dying = std::move(_facilities.back());
        _facilities.pop_back();
    }
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (currentRuntime == nullptr) throw std::logic_error("No run is under way.");
    return *currentRuntime;
}

bool Runtime::isUnderWay() {
    return currentRuntime != nullptr;
}

void* Runtime::findOrMakeFacility(const std::type_info& type, std::shared_ptr<void> (*make)()) {
    for (const Slot& slot : _facilities) {
        if (*slot.type == type) return slot.object.get();
    }
    const Domain::Scope scope(_rootDomain);
    auto object = make();
    // Added only once it is made: a facility that its constructor asks for comes earlier in the
    // list, and so outlives it. The returned address stays valid when the list grows, since the
    // slots only point to the objects.
    return _facilities.emplace_back(Slot{&type, std::move(object)}).object.get();
}

void trace(std::string_view line) {
    if (currentRuntime != nullptr && currentRuntime->options().onTrace)
        currentRuntime->options().onTrace(line);
}

// Wraps to 0 after 2^32 milliseconds, about 49.7 days.
std::uint32_t milliseconds() {
    const Duration now = Runtime::current().loop().clock().now();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Shifting 64 bits right by 11 leaves 53, so the largest result is 1 - 2^-53 and never 1.
double random() {
    // The top 53 bits fill a double exactly. The standard's distributions may differ between libraries.
    return static_cast<double>(Runtime::current().facility<RandomSource>().generator() >> 11) * 0x1p-53;
}

}  // namespace platform
