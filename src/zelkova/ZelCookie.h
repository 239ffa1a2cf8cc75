#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/storage/Store.h"

namespace zelkova {

/// Saved data in one of the platform's stores. Nothing throws: a failure gives false or none, and a
/// warning in `ZelG::log`.
class ZelCookie {
public:
    /// Takes the place of the store that was open, also when it fails.
    bool open(const std::string& storeName);
    /// Flushes the store at once. The value can be read back even when that fails.
    bool write(const std::string& key, platform::Value value);
    /// None for a key that was never written.
    platform::Value read(const std::string& key) const;
    bool forceSave();
    /// Deletes every key, and flushes.
    bool clear();

    /// Null, and none, while no store is open.
    platform::Value::Map* data() const { return _share ? &_share->data() : nullptr; }
    const std::optional<std::string>& name() const { return _name; }

private:
    bool checkIsOpen(const std::string& attempt) const;

    std::optional<std::string> _name;
    std::shared_ptr<platform::Store> _share;
};

}  // namespace zelkova
