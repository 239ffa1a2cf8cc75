/*
 * Keeps the native extensions of a run in one registry, keyed by id and context name together, and
 * passes their status news on through the event loop.
 */
#include "platform/extensions/Extension.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

using ExtensionKey = std::pair<std::string, std::string>;

struct InstalledExtensions {
    std::map<ExtensionKey, std::shared_ptr<Extension>> byKey;
};

}  // namespace

void Extension::install(std::string_view id, std::string_view contextName,
                        std::shared_ptr<Extension> extension) {
    // Installing under a pair that is already taken replaces the earlier extension.
    Runtime::current().facility<InstalledExtensions>().byKey[ExtensionKey(id, contextName)] =
        std::move(extension);
}

std::shared_ptr<Extension> Extension::find(std::string_view id, std::string_view contextName) {
    const auto& byKey = Runtime::current().facility<InstalledExtensions>().byKey;
    const auto entry = byKey.find(ExtensionKey(id, contextName));
    return entry != byKey.end() ? entry->second : nullptr;
}

void Extension::postStatus(const std::string& code, const std::string& level) {
    // The task owns a share of the extension and copies of the strings, so they last until the
    // loop gets to it.
    Runtime::current().loop().post(
        [self = shared_from_this(), code, level] { self->dispatchEvent(StatusEvent(code, level)); });
}

}  // namespace platform
