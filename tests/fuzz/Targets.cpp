/*
 * Takes arbitrary bytes through the app's parsers and, where they are accepted, on into use. The
 * readers that need a running app build a BareRun first; those whose work goes on over time then
 * let its loop run for a fixed span. Refusals that count as proper answers are caught within the
 * reader, and other exceptions go to the caller as failures. The table at the end gives the test
 * and the fuzzer a name for each reader.
 */
#include "Targets.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/tracker/Replay.h"
#include "platform/classic/Stage.h"
#include "platform/classic/SymbolLibrary.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInput.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TemporaryFolder.h"
#include "platform/storage/Store.h"
#include "platform/webview/WebPage.h"
#include "qvgamewrapper/Start.h"
#include "qvgamewrapper/adverts/InGameAd.h"
#include "qvgamewrapper/apis/QVCoinsAPI.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/startup/Startup.h"
#include "support/LoopbackServer.h"

namespace fuzz {
namespace {

using namespace std::chrono_literals;
namespace classic = platform::classic;

constexpr platform::Size kViewSize{160, 120};

/// A run in an empty folder, which serves as both the app's and the storage. An uncaught error is rethrown.
class BareRun {
public:
    explicit BareRun(std::string descriptor = "")
        : _runtime({.seed = 1,
                    .screenSize = kViewSize,
                    .appDirectory = _folder.path(),
                    .storageDirectory = _folder.path(),
                    .descriptor = std::move(descriptor),
                    .onUncaughtError = [this](const std::exception& error) { _error = error.what(); }}) {
        // An input can spell any address, and none may be reached.
        for (const char* name : {"http_proxy", "https_proxy"})
            setenv(name, support::LoopbackServer::refusingAddress().c_str(), 1);
        // The loopback address is exempt from the refusing proxy, or readReply could not reach its
        // own server.
        setenv("no_proxy", "127.0.0.1", 1);
        write("services.json", "{}");
    }

    std::string write(const std::string& name, const std::string& bytes) const {
        std::string path = _folder.path() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // An error inside the loop is only noted by the handler. It is thrown here once the loop has
    // returned, and of several the last one is reported.
    void runFor(platform::Duration time) {
        _runtime.loop().runFor(time);
        if (_error) throw std::logic_error("Uncaught error: " + *_error);
    }

private:
    // The order of the members matters: the runtime is built from the folder's path and its
    // handler writes to _error, so it comes last and is destroyed first.
    platform::TemporaryFolder _folder;
    std::optional<std::string> _error;
    platform::Runtime _runtime;
};

void readStore(const std::string& bytes) {
    const BareRun run;
    const std::string path = run.write("store.json", bytes);
    platform::Store store(path);
    for (const auto& [key, value] : store.data()) {
        static_cast<void>(value.to<int>());
        static_cast<void>(value.toText());
    }
    // The sizes are compared after this entry is added, so an input that already has the key
    // "saved" passes too.
    store.data()["saved"] = true;
    if (!store.flush() || platform::Store(path).data().size() != store.data().size())
        throw std::logic_error("The store has lost what was saved.");
}

void readDescriptor(const std::string& bytes) {
    BareRun run(bytes);
    qvgamewrapper::start();
    run.runFor(100ms);
}

// One input serves as both files. The press and release come after showNextAd, so they meet
// whatever that call put up, and the last 80 ms let the effects run.
void readAdverts(const std::string& bytes) {
    BareRun run;
    run.write("adverts.xml", bytes);
    run.write("directLinks.xml", bytes);
    qvgamewrapper::start();

    qvgamewrapper::Startup startup{.context = qvgamewrapper::AppContext::arkContext()};
    startup.context->localAdURL = "adverts.xml";
    platform::Application& application = platform::Application::current();
    qvgamewrapper::InGameAd box(application.stage(), startup, "game", {});
    box.loadAndShowAd({});
    run.runFor(40ms);
    box.showNextAd();
    application.input().press({1, 1});
    application.input().release();
    run.runFor(80ms);
}

void readReply(const std::string& bytes) {
    static support::LoopbackServer server;
    for (const char* method : {"loginFromDevice", "getInstalledApps", "balance", "getCurrencySchemas"})
        server.answer(std::string("/api/") + method, {bytes});

    BareRun run;
    run.write("services.json", R"({"coinsBaseURL": ")" + server.address() + R"("})");
    auto& coins = qvgamewrapper::QVCoinsAPI::current();
    coins.loginFromDevice("device", 1);
    coins.getCurrencySchemas();
    run.runFor(1s);
}

void readPage(const std::string& bytes) {
    const BareRun run;
    platform::WebPage page(bytes, "http://127.0.0.1:1/games/");
    try {
        page.layOut(kViewSize);
    } catch (const std::exception&) {
        // Refusing to lay out a page is a fair answer. The constructor stands outside the try
        // block, so what it throws counts as a failure.
        return;
    }
    classic::Pixels view(kViewSize.width, kViewSize.height);
    for (const int scrollY : {0, page.height() / 2}) {
        page.paint(view, {1, 1}, scrollY);
        page.linkAt({20, 20}, scrollY);
    }
}

void readPicture(const std::string& bytes) {
    try {
        classic::Pixels::decode(bytes);
    } catch (const std::runtime_error&) {
        return;
    }
}

void readArtwork(const std::string& bytes) {
    BareRun run;
    std::shared_ptr<classic::MovieClip> root;
    try {
        root = classic::SymbolLibrary::fromArtwork(bytes).create("root");
    } catch (const classic::ArtError&) {
        return;
    }
    classic::Stage& stage = platform::Application::current().stage();
    stage.addChild(root);
    classic::Pixels view(kViewSize.width, kViewSize.height);
    // The clip is drawn three times with 100 ms between, so a timeline that moves is seen in
    // several states.
    for (int picture = 0; picture < 3; ++picture) {
        view.draw(stage);
        static_cast<void>(root->bounds());
        run.runFor(100ms);
    }
}

// Few mutations leave a module's length fields right, so its two kinds of file have targets of their own.
std::string artworkOf(const std::string& timeline, const std::string& drawing) {
    // A field is its length in bytes, a colon and the bytes: "a.svg" becomes "5:a.svg".
    const auto field = [](const std::string& bytes) { return std::to_string(bytes.size()) + ":" + bytes; };
    return "Mirelop artwork 1\n" + field("a.timeline") + field(timeline) + field("a.svg") + field(drawing) +
           field("");
}

void readTimeline(const std::string& bytes) {
    readArtwork(artworkOf(bytes, R"(<svg viewBox="0 0 30 30" data-box="0 0 30 30" data-slices="9 9 21 21">
                                    <circle id="dot" cx="15" cy="15" r="15"/></svg>)"));
}

void readDrawing(const std::string& bytes) {
    // The drawing is placed once as it is and once resized and turned, so both ways of showing it
    // are tried.
    readArtwork(artworkOf("symbol root\n  place a.svg\n  place a.svg size=90x70 rotation=10\n", bytes));
}

void readReplay(const std::string& bytes) {
    game::Replay replay(bytes);
    // The limit ends a replay that would go on for any number of frames.
    for (int frame = 0; frame < 1000 && replay.current(); ++frame) replay.advance();
}

// A name also becomes part of a GoogleTest name, so it must be unique and made of letters, digits
// and underscores.
constexpr Target kTargets[] = {
    {"store", readStore},     {"descriptor", readDescriptor},
    {"adverts", readAdverts}, {"reply", readReply},
    {"page", readPage},       {"picture", readPicture},
    {"artwork", readArtwork}, {"timeline", readTimeline},
    {"drawing", readDrawing}, {"replay", readReplay},
};

}  // namespace

std::span<const Target> targets() {
    return kTargets;
}

}  // namespace fuzz
