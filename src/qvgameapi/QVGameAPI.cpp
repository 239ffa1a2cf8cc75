/*
 * Runs the handshake between a game and its container, then carries commands one way and messages
 * the other. The `protocol` record holds the single instance, both ready flags and the container's
 * callback. The side that reports ready last completes the handshake, provided there is an
 * instance: its listeners hear that the container is ready, and then the container hears that the
 * game is. Commands sent before the container is ready throw, while messages that come before the
 * game is ready are dropped.
 */
#include "qvgameapi/QVGameAPI.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/modules/ModuleContext.h"
#include "platform/runtime/Runtime.h"

namespace qvgameapi {
namespace {

using platform::Value;

constexpr const char* kQualifiedName = "com.quorvane.qvgameapi.QVGameAPI";
constexpr const char* kUnsetPlatform = "WillBeSetAfterApiReadyEvent";
constexpr const char* kUnsetPlayerName = "NotSet";

constexpr QVGameEvent::Type CONTAINER_CONTAINER_READY = QVGameEvent::CONTAINER_READY;
constexpr QVGameEvent::Type CONTAINER_GAME_PAUSING = QVGameEvent::GAME_PAUSING;
constexpr QVGameEvent::Type CONTAINER_GAME_RESUMED = QVGameEvent::GAME_RESUMED;
constexpr QVGameEvent::Type CONTAINER_MORE_GAMES_SHOWING = QVGameEvent::MORE_GAMES_SHOWING;
constexpr QVGameEvent::Type CONTAINER_MORE_GAMES_DISMISSED = QVGameEvent::MORE_GAMES_DISMISSED;
constexpr QVGameEvent::Type CONTAINER_GAME_QUITTING = QVGameEvent::GAME_QUITTING;
constexpr QVGameEvent::Type CONTAINER_BACK_BUTTON_PRESSED = QVGameEvent::USER_PRESSED_BACK_BUTTON;
constexpr QVGameEvent::Type CONTAINER_PROFILE_CHANGED = QVGameEvent::PROFILE_CHANGED;

/// A message of the container, and the event that it becomes.
struct Message {
    // A message listed without a name goes by the name of its event.
    QVGameEvent::Type event;
    std::string_view name = event.name;
};

// The container-ready event isn't listed, because `completeHandshake` raises it and no message
// does.
constexpr Message kMessages[] = {
    {QVGameEvent::SETTING_PLATFORM, "qvSetPlatform"},
    {CONTAINER_GAME_PAUSING},
    {CONTAINER_GAME_RESUMED},
    {CONTAINER_MORE_GAMES_SHOWING},
    {CONTAINER_MORE_GAMES_DISMISSED},
    {CONTAINER_GAME_QUITTING},
    {CONTAINER_BACK_BUTTON_PRESSED},
    {CONTAINER_PROFILE_CHANGED},
};

// One for each load of the module; disposal drops only the instance.
struct Protocol {
    std::shared_ptr<QVGameAPI> instance;
    // True only while `create` constructs the instance. std::make_shared needs a public
    // constructor, and this flag lets that constructor turn away other callers.
    bool isCreating = false;
    bool isGameReady = false;
    bool isContainerReady = false;
    Value::Function containerCallback;
} protocol;

}  // namespace

std::string QVGameAPI::platform = kUnsetPlatform;
std::string QVGameAPI::playerName = kUnsetPlayerName;

void QVGameAPI::registerClass(platform::ModuleContext& context) {
    platform::Domain::current().atRelease(release);

    platform::NamedObject& face = context.defineClass(kQualifiedName);
    face.defineField("platform", platform);
    face.defineField("playerName", playerName);
    face.defineField("wrapperAPI", wrapperAPI);
    face.defineField("gameHandlesBackButton", gameHandlesBackButton);
    face.defineOperation("__containerReady", __containerReady);
    face.defineOperation("__onContainerMessage", __onContainerMessage);
    face.defineOperation("__dispose", __dispose);
}

std::shared_ptr<QVGameAPI> QVGameAPI::create(platform::classic::Stage& stage, std::string gameId) {
    // Disposal empties this slot, after which `create` may be called again.
    if (protocol.instance) throw std::logic_error("QVGameAPI Already Initialized.");
    platform::Domain::current().atRelease(release);

    protocol.isCreating = true;
    protocol.instance = std::make_shared<QVGameAPI>(stage, std::move(gameId));
    protocol.isCreating = false;
    gamedata = std::make_shared<GamedataAPI>();
    return protocol.instance;
}

std::shared_ptr<QVGameAPI> QVGameAPI::getInstance() {
    if (!protocol.instance) throw std::logic_error("QVGameAPI Not initialized; call create(Stage,gameId).");
    return protocol.instance;
}

QVGameAPI::QVGameAPI(platform::classic::Stage& stage, std::string gameId)
    : stage(stage), gameId(std::move(gameId)) {
    if (!protocol.isCreating)
        throw std::logic_error("Initialize QVGameAPI with QVGameAPI.create(Stage,gameId).");
}

void QVGameAPI::addEventListener(QVGameEvent::Type type, const Listener& listener,
                                 platform::ListenerOptions options) {
    const auto instance = getInstance();
    instance->_events->addEventListener(type, listener, options);
    // The record refers to the listener weakly, so it doesn't keep it alive. `__dispose` goes
    // through these records to take the listeners off.
    instance->_activeListeners.push_back({std::string(type), listener.slot(), options.useCapture});
}

void QVGameAPI::removeEventListener(std::string_view type, const platform::AnyListener& listener,
                                    bool useCapture) {
    removeSuperListener(type, listener, useCapture);
    // Removes every matching record, so a listener that was added twice leaves none behind.
    std::erase_if(_activeListeners,
                  [&](const ListenerContainer& record) { return record.equals(type, listener, useCapture); });
}

void QVGameAPI::removeSuperListener(std::string_view type, const platform::AnyListener& listener,
                                    bool useCapture) {
    _events->removeEventListener(type, listener, useCapture);
}

void QVGameAPI::gameReady() {
    // Called for its exception: without an instance it throws before the flag is set.
    getInstance();
    // Only the first call can complete the handshake. The flag outlives a disposal, so this holds
    // for a later instance too.
    if (!std::exchange(protocol.isGameReady, true)) completeHandshake();
}

bool QVGameAPI::isContainerReady() const {
    return protocol.isContainerReady;
}

void QVGameAPI::submitStat(const std::string& name, std::int32_t value, bool flag, std::string_view type) {
    // Tested before readiness, so a wrong type gives std::invalid_argument even while the
    // container isn't ready.
    if (type != STAT_TYPE_MIN && type != STAT_TYPE_MAX && type != STAT_TYPE_REPLACE) {
        throw std::invalid_argument(
            "Invalid stat type.  Valid types are QVGameAPI.STAT_TYPE_MIN, QVGameAPI.STAT_TYPE_MAX, "
            "QVGameAPI.STAT_TYPE_REPLACE");
    }
    containerDispatch(CMD_RECEIVE_STAT, {name, value, flag, type});
}

bool QVGameAPI::isPackageInstalled(const std::string& packageId) {
    platform::trace("[QVGameAPI] Checking if package is installed: " + packageId);
    return call("isPackageInstalled", {packageId}).toBool();
}

QVGameAPI::Text QVGameAPI::getFilePath(const std::string& fileName) {
    const Value answer = call("getFilePath", {fileName});
    // An answer that isn't text, such as the none that stands for a missing host, becomes an empty
    // optional.
    return answer.getIf<std::string>() != nullptr ? answer.to<Text>() : std::nullopt;
}

void QVGameAPI::__containerReady(const Value::Function& callback) {
    // Stored before the handshake, which may send its first command through it at once. A repeated
    // call replaces the callback but doesn't repeat the handshake.
    protocol.containerCallback = callback;
    if (!std::exchange(protocol.isContainerReady, true)) completeHandshake();
}

void QVGameAPI::__onContainerMessage(const std::string& name, const Value::List& arguments) {
    platform::trace("on container message:" + name + "/" + std::to_string(arguments.size()));
    if (!protocol.isGameReady) {
        platform::trace("container msg ignored, game not ready.");
        return;
    }
    for (const Message& message : kMessages) {
        // The instance is tested in every round, since a listener may have disposed it during an
        // earlier one.
        if (message.name == name && protocol.instance) protocol.instance->dispatchEvent(message.event);
    }
}

void QVGameAPI::__dispose() {
    // The slot is emptied first, so the API already counts as uninitialized, while the local
    // pointer keeps the instance alive until its listeners are off.
    const auto instance = std::exchange(protocol.instance, nullptr);
    if (!instance) return;
    auto& records = instance->_activeListeners;
    // Disposing a record goes through `removeSuperListener`, which leaves the records alone.
    // `removeEventListener` would erase from the vector while this loop is using it.
    for (; !records.empty(); records.pop_back()) records.back().dispose(*instance);
}

bool QVGameAPI::ListenerContainer::equals(std::string_view otherType, const platform::AnyListener& other,
                                          bool otherCapture) const {
    // A listener that no longer exists locks to null, so its record doesn't match a live one.
    return type == otherType && listener.lock() == other.slot() && useCapture == otherCapture;
}

void QVGameAPI::ListenerContainer::dispose(QVGameAPI& target) const {
    target.removeSuperListener(type, platform::AnyListener(listener.lock()), useCapture);
}

void QVGameAPI::send(std::string_view command, Value::List arguments) {
    getInstance()->containerDispatch(command, std::move(arguments));
}

Value QVGameAPI::call(std::string_view operation, Value::List arguments) {
    // An instance is enough here. Unlike `send`, this doesn't require the container to have
    // reported ready.
    getInstance();
    return apiCall(operation, std::move(arguments));
}

void QVGameAPI::completeHandshake() {
    // The local pointer keeps the instance for the second step, even if a listener disposes it
    // during the first.
    const auto instance = protocol.instance;
    if (!instance || !protocol.isGameReady || !protocol.isContainerReady) return;
    // Listeners run before the container is told, so what they send reaches it ahead of the
    // game-ready command.
    instance->dispatchEvent(CONTAINER_CONTAINER_READY);
    instance->containerDispatch(CMD_GAME_READY);
}

// The instance too is held, for the listeners that read its fields after one of them has disposed it.
void QVGameAPI::dispatchEvent(QVGameEvent::Type type) const {
    const auto events = _events;
    const auto held = protocol.instance;
    events->dispatchEvent(QVGameEvent(type));
}

void QVGameAPI::release() {
    // Drops the instance and the callback and clears both flags, so the next load begins with a
    // new handshake. A second run finds only defaults and changes nothing.
    protocol = {};
    platform = kUnsetPlatform;
    playerName = kUnsetPlayerName;
    wrapperAPI.reset();
    gameHandlesBackButton = false;
    gamedata.reset();
}

void QVGameAPI::containerDispatch(std::string_view command, Value::List arguments) const {
    // The flag is set only by `__containerReady`, after it has stored the callback.
    if (!protocol.isContainerReady)
        throw std::logic_error("API not ready; wait for QVGameEvent.CONTAINER_READY.");
    platform::trace("**dispatch internal:" + std::string(command));
    // The arguments travel as one nested list: `submitStat` sends its command, the game id and a
    // list of four values.
    protocol.containerCallback({command, gameId, std::move(arguments)});
}

}  // namespace qvgameapi
