/*
 * Hands each message on in the order trace, standard error, console; every level but `kInfo`
 * counts as an error.
 */
#include "qvgamewrapper/Log.h"

#include <cstdio>

#include "platform/runtime/Runtime.h"

namespace qvgamewrapper {

void Log::operator()(const std::string& message, int level) const {
    platform::trace(message);
    if (level != kInfo) std::fprintf(stderr, "%s\n", message.c_str());
    if (_console) _console(message, level);
}

}  // namespace qvgamewrapper
