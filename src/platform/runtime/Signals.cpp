/*
 * The handler only sets an atomic flag; reading and clearing it in one exchange loses no signal
 * that arrives in between.
 */
#include "platform/runtime/Signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

std::atomic<bool> isSignalled = false;

}  // namespace

void closeOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { isSignalled = true; });
}

bool takeCloseSignal() {
    return isSignalled.exchange(false);
}

}  // namespace platform
