/*
 * Keeps key-value stores in memory and saves them as JSON files. Opening a name gives the one
 * instance held by the current runtime, whose constructor loads the file or moves a bad one aside.
 * Edits stay in memory until a flush, which compares them with the last saved copy and writes only
 * a difference.
 */
#include "platform/storage/Store.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/runtime/Json.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

struct OpenStores {
    std::map<std::string, std::shared_ptr<Store>> byName;
};

}  // namespace

std::shared_ptr<Store> Store::open(std::string_view name) {
    const std::string fileName = std::string(name) + ".json";
    if (name.empty() || name.find('/') != name.npos || name.find('\0') != name.npos) {
        throw std::invalid_argument("'" + std::string(name) + "' is no name for a store.");
    }
    // The reference points into the map, so the assignment below registers the store. If the
    // constructor throws, the entry stays null and the next call tries again.
    auto& store = Runtime::current().facility<OpenStores>().byName[fileName];
    if (!store) store = std::make_shared<Store>(storagePath(fileName));
    return store;
}

Store::Store(std::string path) : _path(std::move(path)) {
    if (!fileExists(_path)) return;
    const std::optional<Value> document = parseJson(readFile(_path));
    if (document && document->getIf<Value::Map>() != nullptr) {
        _data = _saved = document->to<Value::Map>();
    } else {
        // Reached by text that does not parse and by JSON that is no object, such as a list.
        moveAside();
    }
}

Value Store::get(std::string_view key) const {
    const auto entry = _data.find(key);
    return entry != _data.end() ? entry->second : Value();
}

bool Store::flush() {
    if (_data == _saved) return true;
    try {
        writeFile(_path, toJson(_data) + '\n');
    } catch (const std::system_error&) {
        return false;
    }
    // Updated only after the write, so that a failed flush is tried again by the next.
    _saved = _data;
    return true;
}

void Store::moveAside() const {
    std::string aside = _path + ".bad";
    // Takes the first free name, .bad, then .bad2, .bad3, to keep the earlier ones.
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = _path + ".bad" + std::to_string(number);
    std::filesystem::rename(_path, aside);
}

}  // namespace platform
