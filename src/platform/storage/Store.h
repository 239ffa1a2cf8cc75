#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/Value.h"

namespace platform {

/// A named key-value store: one flat JSON object, `<name>.json` in the storage directory.
class Store {
public:
    /// All who open a name share one store for the run. A corrupt file is moved aside and the store opens
    /// empty. Throws when the name is no plain file name or the file is there but cannot be read.
    static std::shared_ptr<Store> open(std::string_view name);

    explicit Store(std::string path);

    /// Truth values, numbers and texts.
    Value::Map& data() { return _data; }
    /// None for a key that is absent.
    Value get(std::string_view key) const;

    /// Writes the data if it has changed. Returns false, leaving the earlier file whole, when that fails.
    bool flush();

private:
    void moveAside() const;

    std::string _path;
    Value::Map _data;
    Value::Map _saved;
};

}  // namespace platform
