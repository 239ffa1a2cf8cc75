#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/classic/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInput.h"
#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/controllers/AppController.h"
#include "support/LoopbackServer.h"
#include "support/TestRun.h"

namespace qvgamewrapper {

using Settings = std::map<std::string, std::string>;
using Texts = std::vector<std::string>;
using platform::Value;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

/// A copy of the app's files, with the test game as both editions and every service at a server on loopback.
class TestApp {
public:
    TestApp();

    std::string pathOf(const std::string& name) const { return _folder.path() + "/" + name; }
    void writeFile(const std::string& name, std::string_view bytes) const;
    void useGame(const std::string& testModule) const;
    void useServer(const std::string& address) const;

    support::LoopbackServer server;

private:
    platform::TemporaryFolder _folder;
};

/// A run of the container in a `TestApp`, on a screen of 1024 by 600 and without the splash unless told
/// otherwise. Vendors, extensions and files can be put in before it is started.
class ContainerRun : public TestApp, public support::TestRun {
public:
    explicit ContainerRun(const Settings& settings = {},
                          platform::RuntimeOptions options = {.screenSize = {1024, 600}});

    /// Starts the container and lets the local files arrive.
    void start();
    /// Runs until the condition holds, and fails the test if it never does.
    void await(const std::function<bool()>& isDone);
    void awaitTrace(std::string_view text, int count = 1);
    /// The fields of the requests to that path, once there are as many.
    std::vector<std::map<std::string, std::string>> awaitRequests(const std::string& path,
                                                                  std::size_t count = 1);

    static AppController& controller();
    static classic::Stage& stage() { return platform::Application::current().stage(); }
    static platform::DeviceInput& input() { return platform::Application::current().input(); }
    bool hasExited() { return runtime().loop().exitCode() == 0; }
    void tap(double x, double y);
    /// The colour, without alpha, that the stage shows at a point of the screen.
    static std::uint32_t colorAt(int x, int y);

    /// The test game's client class, and what it does through it.
    static platform::NamedObject& game();
    static void send(const std::string& command, const Value::List& args = {});
    static Value callHost(const std::string& name, const Value::List& args = {});

    /// Each takes its lines out of the trace, and gives them without their prefix.
    Texts take(std::string_view prefix);
    Texts takeMessages() { return take("game heard "); }
    Texts takeCalls() { return take("call "); }
    Texts takeLinks() { return take("browser: "); }
    /// The statistics sent, like "5" or "5&data=7".
    Texts takeStats();
};

}  // namespace qvgamewrapper
