#include "platform/runtime/Callback.h"

namespace platform {

std::shared_ptr<CallbackSlot> CallbackSlot::create(std::shared_ptr<void> function) {
    auto slot = std::make_shared<CallbackSlot>();
    slot->_function = std::move(function);
    return slot;
}

void CallbackSlot::onDomainRelease() {
    // The function may own this slot, so it dies in a local, after the last use of `this`.
    const auto dying = std::move(_function);
}

}  // namespace platform
