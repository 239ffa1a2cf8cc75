/*
 * Keeps key and value data in a named store and reports failures as return values and log lines.
 * Reading and changing go through checkIsOpen first; write and clear change the data in memory and
 * then rely on forceSave to flush it.
 */
#include "zelkova/ZelCookie.h"

#include <exception>
#include <utility>

#include "zelkova/ZelG.h"

namespace zelkova {

bool ZelCookie::open(const std::string& storeName) {
    try {
        _share = platform::Store::open(storeName);
        _name = storeName;
        return true;
    } catch (const std::exception&) {
        ZelG::log("WARNING: Can`t connect to Stowbox with name \"" + storeName + "\".", "error");
        // When opening throws, _share still points to the earlier store, so it is dropped here to
        // keep later writes from landing there.
        _share.reset();
        _name.reset();
        return false;
    }
}

bool ZelCookie::write(const std::string& key, platform::Value value) {
    if (!checkIsOpen("write data with key \"" + key + "\"")) return false;
    _share->data().insert_or_assign(key, std::move(value));
    return forceSave();
}

platform::Value ZelCookie::read(const std::string& key) const {
    return checkIsOpen("read data with key \"" + key + "\"") ? _share->get(key) : platform::Value();
}

bool ZelCookie::forceSave() {
    if (!checkIsOpen("save data to Stowbox")) return false;
    const bool isFlushed = _share->flush();
    if (!isFlushed) ZelG::log("WARNING: Can`t flush data to Stowbox.");
    return isFlushed;
}

bool ZelCookie::clear() {
    if (!checkIsOpen("clear Stowbox")) return false;
    _share->data().clear();
    return forceSave();
}

bool ZelCookie::checkIsOpen(const std::string& attempt) const {
    // The attempt completes the sentence in the log, so callers pass a phrase that starts with a
    // verb.
    if (!_share) ZelG::log("WARNING: Can`t " + attempt + ". ZelCookie is not opened.");
    return _share != nullptr;
}

}  // namespace zelkova
