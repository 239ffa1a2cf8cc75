/*
 * Looks up the setting "ctx" in a table of names and runs the factory found in its row. A missing
 * or unlisted name falls back to the desktop context, but without the resizing that the name
 * "desktop" brings. Each step that follows the factory call depends on the chosen row alone.
 */
#include "qvgamewrapper/startup/ContextChoice.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/runtime/Application.h"
#include "platform/runtime/Text.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/DebugText.h"

namespace qvgamewrapper {
namespace {

constexpr int kMaxWindowPixels = 8192;

struct Choice {
    std::string_view name;
    std::shared_ptr<AppContext> (*create)();
    // Null means that no line is written, as for "meep" and "mobiroo".
    const char* debugLine = nullptr;
};

// Several names may share one factory: "appebee" runs the same one as "googleplay" and differs
// only in its debug line.
constexpr std::array<Choice, 14> kChoices{{
    {"nook", AppContext::nookContext, "Nook Context"},
    {"nookhub", AppContext::nookContext, "NookHub Context"},
    {"amazon", AppContext::amazonContext, "Amazon Context"},
    {"appworld", AppContext::appWorldContext, "AppWorld Context"},
    {"nabi", AppContext::nabiContext, "Nabi Context"},
    {"googleplay", AppContext::googlePlayContext, "Google Context"},
    {"appebee", AppContext::googlePlayContext, "appebee Context"},
    {"ark", AppContext::arkContext, "Ark Context"},
    {"meep", AppContext::meepContext},
    {"mobiroo", AppContext::mobirooContext},
    {"samsung", AppContext::samsungContext, "Samsung Context"},
    {"desktop", AppContext::desktopContext, "Desktop Context"},
    {"snappcloud", AppContext::snappCloudContext, "SnappCloud Context Created"},
    {"ios", AppContext::iOSContext, "iOS Context Created"},
}};
// The empty name keeps this row from passing the "desktop" test below, so an unknown "ctx" leaves
// the window size alone.
constexpr Choice kUnknownChoice{"", AppContext::desktopContext, "Unkown Context"};

// A value outside 1 to 8192 leaves the side as it is: with a current width of 800, a "wid" of 1024
// gives 1024, while 0 or 9000 gives 800.
int windowSide(std::string_view key, int current) {
    const int wanted = platform::toInt32(ALSettings::getNumber(key, current));
    return wanted >= 1 && wanted <= kMaxWindowPixels ? wanted : current;
}

void resizeWindow() {
    platform::Application& application = platform::Application::current();
    const platform::Size current = application.fullScreenSize();
    const platform::Size wanted{windowSide("wid", current.width), windowSide("hei", current.height)};
    // Each side falls back separately, so setting only "hei" changes the height and keeps the
    // width.
    if (wanted != current) application.setWindowSize(wanted);
}

}  // namespace

std::shared_ptr<AppContext> contextFromSettings() {
    const std::string name = ALSettings::getSetting("ctx").value_or("");
    const auto* found =
        std::find_if(kChoices.begin(), kChoices.end(), [&](const Choice& row) { return row.name == name; });
    // A missing "ctx" was read as "", which matches no row of the table and so ends here too.
    const Choice& choice = found != kChoices.end() ? *found : kUnknownChoice;

    auto context = choice.create();
    if (choice.name == "desktop") resizeWindow();
    if (choice.debugLine != nullptr) textDebug(choice.debugLine);
    return context;
}

}  // namespace qvgamewrapper
