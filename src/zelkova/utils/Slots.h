#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace zelkova {

/// A list in which a removal leaves an empty slot for the next addition, so that a walk by index is not
/// thrown off by what its own calls add or remove.
template <class Item>
using Slots = std::vector<std::shared_ptr<Item>>;

/// The slot that holds the item, or the end. Null is in no slot.
template <class List, class Item>
auto findSlot(List& slots, const Item* item) {
    return std::find_if(slots.begin(), slots.end(),
                        [&](const auto& slot) { return slot && slot.get() == item; });
}

template <class Item>
bool isInSlots(const Slots<Item>& slots, const Item* item) {
    return findSlot(slots, item) != slots.end();
}

/// Uses the first empty slot, else a new one at the end.
template <class Item>
void putInSlot(Slots<Item>& slots, std::shared_ptr<Item> item) {
    const auto empty = std::find(slots.begin(), slots.end(), nullptr);
    if (empty == slots.end()) {
        slots.push_back(std::move(item));
    } else {
        *empty = std::move(item);
    }
}

/// Empties the item's slot, or with `splice` removes it. Returns what it held: null when the item is in none.
template <class Item>
std::shared_ptr<Item> takeFromSlot(Slots<Item>& slots, const Item* item, bool splice) {
    const auto slot = findSlot(slots, item);
    if (slot == slots.end()) return nullptr;
    std::shared_ptr<Item> taken = std::move(*slot);
    if (splice) slots.erase(slot);
    return taken;
}

/// Visits every item and holds it meanwhile. The list is read afresh at each step, since a visit may
/// change it in any way, and a slot added during the walk is visited in it too.
template <class Item, class Visit>
void walkSlots(const Slots<Item>& slots, Visit visit) {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what holds the item
        if (const std::shared_ptr<Item> item = slots[index]) visit(*item);
    }
}

/// The same walk over the slots that were there when it began: one added during it waits for the next.
template <class Item, class Visit>
void walkPresentSlots(const Slots<Item>& slots, Visit visit) {
    const std::size_t count = slots.size();
    for (std::size_t index = 0; index < count && index < slots.size(); ++index) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what holds the item
        if (const std::shared_ptr<Item> item = slots[index]) visit(*item);
    }
}

}  // namespace zelkova
