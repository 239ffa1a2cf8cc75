#include "platform/modules/Loader.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/classic/Bitmap.h"
#include "platform/classic/SymbolLibrary.h"
#include "platform/modules/CodeModule.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

namespace platform {
namespace {

constexpr double kArtworkFrameRate = 30;

}  // namespace

Loader::~Loader() {
    unloadAndStop();
}

void Loader::load(const Request& request) {
    unloadAndStop();
    _fetch = Fetch(request, [this](const Reply& reply) { finish(reply); });
}

void Loader::unloadAndStop() {
    _fetch = {};
    _declaredSize = {};
    if (_module) _module->domain().stop();
    if (const auto content = std::exchange(_content, nullptr)) removeChild(*content);
    if (!_module) return;

    _module->domain().setErrorHandler({});
    Runtime& runtime = Runtime::current();
    const Domain::Scope scope(runtime.rootDomain());
    runtime.loop().post([dying = std::move(_module)] {});
}

double Loader::declaredFrameRate() const {
    return _module ? _module->frameRate() : kArtworkFrameRate;
}

std::shared_ptr<NamedObject> Loader::findClass(std::string_view qualifiedName) const {
    return _module ? _module->findClass(qualifiedName) : nullptr;
}

void Loader::finish(const Reply& reply) {
    const auto held = shared_from_this();
    try {
        if (reply.error) throw std::runtime_error(*reply.error);
        _content = _accepted == Content::code ? startCode(reply.body) : decode(reply.body);
    } catch (const std::exception& error) {
        dispatchEvent(ErrorEvent(ErrorEvent::kLoadError, error.what()));
        return;
    }
    if (_content) {
        const Rect bounds = _content->bounds();
        _declaredSize = {toInt32(bounds.width), toInt32(bounds.height)};
        addChild(_content);
    }
    dispatchEvent(Event(kComplete));
}

std::shared_ptr<classic::DisplayObject> Loader::startCode(std::string_view bytes) {
    _module = std::make_shared<CodeModule>(bytes);
    _module->domain().setErrorHandler([this](const std::exception& error) {
        dispatchEvent(ErrorEvent(ErrorEvent::kUncaughtError, error.what()));
    });
    return _module->root();
}

std::shared_ptr<classic::DisplayObject> Loader::decode(std::string_view bytes) const {
    if (_accepted == Content::pictureOrArtwork && classic::SymbolLibrary::isArtwork(bytes)) {
        return classic::SymbolLibrary::fromArtwork(bytes).create("root");
    }
    return std::make_shared<classic::Bitmap>(classic::Pixels::decode(bytes));
}

}  // namespace platform
