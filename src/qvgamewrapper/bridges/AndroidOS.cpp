/*
 * Hands each of the header's calls, as a name with one text, to the operating system extension and
 * ignores the outcome.
 */
#include "qvgamewrapper/bridges/AndroidOS.h"

#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/bridges/ExtensionBridge.h"

namespace qvgamewrapper {
namespace {

struct Bridge : ExtensionBridge {
    Bridge() : ExtensionBridge("com.quorvane.android", "OSExtension") {}
};

}  // namespace

void AndroidOS::call(std::string_view name, const std::string& text) {
    perRun<Bridge>().call(name, {text});
}

}  // namespace qvgamewrapper
