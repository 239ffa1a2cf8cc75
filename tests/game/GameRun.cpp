/*
 * Starts the real Main on a stage and drives it frame by frame, with pointer, keys and container
 * messages as input, and with labels, animations, sounds and stored files as what can be checked.
 * The part of the container is played by bindHost, which writes what the game asks for into
 * requests. Positions are given in design units: toScreen turns them into pixels, and faceOf turns
 * a button's box back, so its result can go straight to tap.
 */
#include "GameRun.h"

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "game/LevelManager.h"
#include "game/screens/BasicScreen.h"
#include "platform/classic/Stage.h"
#include "platform/classic/SymbolLibrary.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInput.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/NamedObject.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "qvgameapi/QVGameAPI.h"
#include "zelkova/ZelSoundManager.h"

namespace game {
namespace {

using platform::Application;
using platform::Value;
using qvgameapi::QVGameAPI;

Point toScreen(Point position) {
    // At a scale of 2 and a shift of 50, (100, 50) becomes (250, 100); only x has a margin.
    return {ZelG::shiftX + position.x * ZelG::scale, position.y * ZelG::scale};
}

}  // namespace

const std::string GameRun::kEasyWin = R"(
place monster x=320 y=300
place star x=320 y=190
place cloud x=320 y=120
place hero x=320 y=70)";

const std::string GameRun::kEasyLoss = R"(
place monster x=100 y=300
place cloud x=320 y=120
place hero x=320 y=70)";

GameRun::GameRun(const GameOptions& options)
    : TestRun({.screenSize = options.screen, .storageDirectory = options.storage}) {
    platform::classic::Stage& stage = Application::current().stage();
    stage.setScaleMode(platform::classic::StageScaleMode::noScale);
    stage.setAlign(platform::classic::StageAlign::topLeft);
    stage.addChild(std::make_shared<Main>(options.edition));
    bindHost();
    // A fatal assertion cannot be used in a constructor, so a game that does not begin is noted
    // here and the set-up goes on.
    EXPECT_TRUE(until([this] { return traced("analytics: begin game") > 0; }));
    settle();
}

void GameRun::bindHost() {
    const auto host = std::make_shared<platform::NamedObject>();
    const auto note = [this](const std::string& name, const Value& arguments) {
        // Trimming drops the space after a name whose arguments are empty text. The callbacks hold
        // this run's address, so it has to stay in place while they are bound.
        requests.emplace_back(platform::trim(name + " " + arguments.toText()));
    };
    host->defineOperation("submitScore", [note](const Value& board, const Value& score, const Value&) {
        note("submitScore", Value::List{board, score});
    });
    host->defineOperation("displayScoreboard",
                          [note](const Value& board) { note("displayScoreboard", board); });
    host->defineOperation("showAdvertisement", [note](const Value& placement, const Value&) {
        note("showAdvertisement", placement);
    });
    QVGameAPI::wrapperAPI = host;
    QVGameAPI::__containerReady([note](const Value::List& call) {
        if (call[0].toText() != "qvLog") note(call[0].toText(), call[2]);
        return Value();
    });
}

void GameRun::setLayout(const std::string& layout) {
    std::string text = "symbol TestCourse\n  place TestLayout name=Level\nsymbol TestLayout\n";
    for (const std::string& line : platform::split(layout, '\n')) {
        text.append("  ").append(platform::trim(line)).append("\n");
    }
    // The layout joins a copy of the game's assets, so its lines can place the symbols defined
    // there.
    std::vector<platform::EmbeddedFile> files(assets().begin(), assets().end());
    files.push_back({"levels/test.timeline", text});
    LevelManager::Content_mc = platform::classic::SymbolLibrary::fromFiles(files).create("TestCourse");
}

void GameRun::enter(const std::string& layout, int level) {
    setLayout(layout);
    enter(level);
}

void GameRun::enter(int level) {
    // What a running fade would do at its end is dropped before the old screen is destroyed, so
    // that no earlier change of screen follows the one opened here.
    ScreenFade::eventComplete.clear();
    ScreenFade::setStyle(std::make_shared<BasicStyle>());
    StateManager::targetState.reset();
    StateManager::currScreen->Destroy();
    StateManager::open({StateManager::GAME, level});
}

void GameRun::play(const std::string& layout, int level) {
    enter(layout, level);
    frames(12);
}

void GameRun::frames(int count) {
    Application::current().runFrames(count);
}

// The condition is asked before each frame and once more after the last, so isDone should change
// nothing. If it already holds, no frame is run; if it never does, the result is false after 600
// frames.
bool GameRun::until(const std::function<bool()>& isDone) {
    for (int frame = 0; frame < 600 && !isDone(); ++frame) frames(1);
    return isDone();
}

void GameRun::settle() {
    EXPECT_TRUE(until([] { return !ScreenFade::isMoving(); }));
    frames(1);
}

void GameRun::press(Point position) {
    Application::current().input().press(toScreen(position));
}

void GameRun::move(Point position) {
    Application::current().input().move(toScreen(position));
}

void GameRun::release() {
    Application::current().input().release();
}

void GameRun::tap(Point position) {
    press(position);
    frames(1);
    release();
    frames(1);
}

void GameRun::swipe(Point from, Point to) {
    constexpr int kSteps = 4;
    press(from);
    for (int step = 1; step <= kSteps; ++step) {
        frames(1);
        // From x = 0 to 100 the pointer stops at 25, 50, 75 and 100. The factor 1.0 keeps the
        // division from being one of integers, which would give 0, 0, 0 and 1.
        move({std::lerp(from.x, to.x, 1.0 * step / kSteps), std::lerp(from.y, to.y, 1.0 * step / kSteps)});
    }
    frames(1);
    release();
    frames(1);
}

void GameRun::key(int code) {
    // Straight to the stage: on its way through the application, Escape would need a container to catch it.
    using platform::classic::KeyboardEvent;
    Main::_stage->dispatchEvent(KeyboardEvent(KeyboardEvent::kKeyDown, code));
    frames(1);
    Main::_stage->dispatchEvent(KeyboardEvent(KeyboardEvent::kKeyUp, code));
    frames(1);
}

void GameRun::send(qvgameapi::QVGameEvent::Type message) {
    QVGameAPI::__onContainerMessage(std::string(message.name), {0});
}

std::vector<std::string> GameRun::texts() const {
    std::vector<std::string> found;
    for (const auto& child : ZelG::defGang->children()) {
        const auto* label = dynamic_cast<const ZelLabel*>(child.get());
        if (label != nullptr && label->Visible() && label->alpha() > 0) found.push_back(label->text());
    }
    return found;
}

std::vector<ZelEntity*> GameRun::shown(const std::string& animation) const {
    const auto& frames = ZelAnimation::fromCache(animation)->frames();
    std::vector<ZelEntity*> found;
    for (const auto& child : ZelG::defGang->children()) {
        const auto* set = dynamic_cast<const zelkova::ZelAnimationSet*>(child.get());
        // Animations are matched by their frames, so a copy of the cached one counts too. _curAnim
        // is tested first, as a set may have none.
        if (set != nullptr && set->_curAnim && set->_curAnim->frames() == frames && child->Visible()) {
            found.push_back(child.get());
        }
    }
    return found;
}

Point GameRun::faceOf(const std::string& animation) const {
    const std::vector<ZelEntity*> buttons = shown(animation);
    if (buttons.size() != 1) throw std::runtime_error("Not exactly one " + animation + " is shown.");
    const zelkova::ZelRect& box = buttons[0]->bounds;
    // The box is in pixels. With isNeedShift it does not include the margin, otherwise it does: at
    // scale 2 and shift 50, a box from x = 230 that is 40 wide has its centre at (250 - 50) / 2 =
    // 100.
    const int margin = buttons[0]->isNeedShift ? 0 : ZelG::shiftX;
    return {(box.x + box.width / 2 - margin) / ZelG::scale, (box.y + box.height / 2) / ZelG::scale};
}

bool GameRun::hears(const std::string& sound) const {
    return ZelG::sounds->isPlaying(sound);
}

std::string GameRun::stored(const std::string& store, const std::string& key) const {
    // Read from the file, so a value counts only once the game has saved it. Text that is not JSON
    // becomes an empty value.
    const Value document =
        platform::parseJson(platform::readFile(storageFolder() + "/" + store + ".json")).value_or(Value());
    const Value* value = document.find(key);
    return value != nullptr ? value->toText() : "missing";
}

}  // namespace game
