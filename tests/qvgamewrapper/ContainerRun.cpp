/*
 * Sets up a temporary copy of the app, runs the container in it and gives tests short ways to act
 * on it and observe it. Settings travel to the container through the application descriptor, and
 * service addresses through a rewritten services.json. Most observation goes by the trace: tests
 * wait for lines to appear, then take them out by prefix. Commands reach the container through the
 * test game's client class, so a game must be bound first.
 */
#include "ContainerRun.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/classic/Pixels.h"
#include "platform/runtime/Json.h"
#include "platform/storage/Files.h"
#include "qvgamewrapper/QVGameWrapper.h"
#include "qvgamewrapper/Start.h"
#include "support/Folders.h"

namespace qvgamewrapper {
namespace {

namespace fs = std::filesystem;

platform::RuntimeOptions describing(platform::RuntimeOptions options, Settings settings, const TestApp& app) {
    // Adds the value only if the caller gave none, so a test can still ask for "spl". The
    // descriptor in `options`, by contrast, is replaced whole.
    settings.try_emplace("spl", "false");
    options.appDirectory = app.pathOf("");
    options.descriptor =
        "<application><id>test.app</id><initialWindow><renderMode>gpu</renderMode></"
        "initialWindow><description>";
    // Keys and values go in as they are, so a value with markup characters must come already
    // escaped.
    for (const auto& [key, value] : settings) {
        options.descriptor.append("<text xml:lang='")
            .append(key)
            .append("'>")
            .append(value)
            .append("</text>");
    }
    options.descriptor += "</description></application>";
    return options;
}

}  // namespace

TestApp::TestApp() {
    for (const char* name : {"ads", "assets", "combopicker.module", "directLinks.xml", "moregamesL.jpg",
                             "moregamesP.jpg", "pcGameOverlay.module", "qvSplashAnim.dat"}) {
        // Without the recursive option, a folder is copied with its direct files but not its
        // subfolders.
        fs::copy(fs::path(support::appFolder()) / name, pathOf(name));
    }
    useGame("current_client");
    useServer(server.address());
    // The target is relative, so this link follows whatever game.module is in the same folder, and
    // one call of useGame changes both editions.
    fs::create_symlink("game.module", pathOf("gamefree.module"));
}

void TestApp::writeFile(const std::string& name, std::string_view bytes) const {
    // The old entry goes first because game.module is a link: writing through it would change the
    // shared test module itself.
    fs::remove(pathOf(name));
    std::ofstream(pathOf(name)) << bytes;
}

void TestApp::useGame(const std::string& testModule) const {
    // Creating a link fails where one already exists; removing a missing one does no harm.
    fs::remove(pathOf("game.module"));
    fs::create_symlink(support::testFolder() + "/" + testModule + ".module", pathOf("game.module"));
}

void TestApp::useServer(const std::string& address) const {
    // Starts from the app's own file, not the copy, so a second call does not build on the first.
    auto values =
        platform::parseJson(platform::readFile(support::appFolder() + "/services.json"))->to<Value::Map>();
    for (auto& [name, value] : values) {
        if (name.ends_with("BaseURL")) value = address;
    }
    // These follow the loop because their names end in "BaseURL" too, and it would overwrite them.
    values["rewardsGamesBaseURL"] = address + "/rewards";
    values["amazonStoreBaseURL"] = "http://amazon.test";
    values["googlePlayBaseURL"] = "https://play.test";
    values["misspeltPackageId"] = "com.quorvane.gmae";
    values["correctedPackageId"] = "com.quorvane.game";
    values["cpmStarFirstId"] = 1111;
    values["cpmStarSecondId"] = 2222;
    writeFile("services.json", platform::toJson(values));
}

// TestApp is the first base, so its folder and server exist before the run is given their paths,
// and outlive it.
ContainerRun::ContainerRun(const Settings& settings, platform::RuntimeOptions options)
    : TestRun(describing(std::move(options), settings, *this)) {}

void ContainerRun::start() {
    qvgamewrapper::start();
    runFor(1ms);
}

void ContainerRun::await(const std::function<bool()>& isDone) {
    // A timeout after 20 seconds marks the test as failed but lets it go on, with the trace
    // printed as evidence.
    EXPECT_TRUE(runUntil(isDone, 20s)) << testing::PrintToString(traceLines());
}

void ContainerRun::awaitTrace(std::string_view text, int count) {
    SCOPED_TRACE(text);
    // The count is a minimum over the trace so far, so a second occurrence is awaited with 2, not
    // 1.
    await([&] { return traced(text) >= count; });
}

std::vector<std::map<std::string, std::string>> ContainerRun::awaitRequests(const std::string& path,
                                                                            std::size_t count) {
    SCOPED_TRACE(path);
    std::vector<std::map<std::string, std::string>> found;
    await([&] {
        // Each check scans all received requests again, so the earlier matches must be dropped
        // first.
        found.clear();
        for (const auto& request : server.received()) {
            if (request.path == path) found.push_back(request.fields);
        }
        return found.size() >= count;
    });
    // After a timeout, the list is filled up with empty maps, so a test can still index `count`
    // entries.
    found.resize(std::max(found.size(), count));
    return found;
}

AppController& ContainerRun::controller() {
    return QVGameWrapper::appController();
}

void ContainerRun::tap(double x, double y) {
    input().press({x, y});
    input().release();
    runFor(100ms);
}

std::uint32_t ContainerRun::colorAt(int x, int y) {
    classic::Pixels picture(1, 1, 0xFF000000);
    // Moves the wanted point onto the picture's single pixel: for (30, 10) the shift is (-30,
    // -10). The black background shows where the stage draws nothing.
    picture.draw(stage(), stage().stageToScreen().then(platform::Matrix::translation(-x, -y)));
    return picture.pixel(0, 0) & 0xFFFFFF;
}

platform::NamedObject& ContainerRun::game() {
    const ApiProxy* proxy = controller().gameWrapper.apiProxy();
    if (proxy == nullptr) throw std::logic_error("No game is bound.");
    return proxy->apiClass();
}

void ContainerRun::send(const std::string& command, const Value::List& args) {
    game().call("send", {command, args});
}

Value ContainerRun::callHost(const std::string& name, const Value::List& args) {
    return game().call("callHost", {name, args});
}

Texts ContainerRun::take(std::string_view prefix) {
    Texts taken;
    std::erase_if(traceLines(), [&](const std::string& line) {
        if (line.starts_with(prefix)) taken.push_back(line.substr(prefix.size()));
        // The text was copied above because the line is about to be erased. For the prefix "call
        // ", the line "call a" gives "a".
        return line.starts_with(prefix);
    });
    return taken;
}

Texts ContainerRun::takeStats() {
    constexpr std::string_view kKey = "&stat=";
    Texts stats = take("[APICall] http");
    // Cuts through the end of the key, so "...&stat=5&data=7" becomes "5&data=7"; each line is
    // expected to hold the key.
    for (std::string& line : stats) line.erase(0, line.find(kKey) + kKey.size());
    return stats;
}

}  // namespace qvgamewrapper
