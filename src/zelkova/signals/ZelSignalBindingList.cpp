/*
 * Builds the linked lists that signals walk. Nodes never change: insertion and removal make new
 * nodes in front of the part that stays the same. Each list ends in the shared empty node, which
 * is recognised by its null tail.
 */
#include "zelkova/signals/ZelSignalBindingList.h"

#include <stdexcept>
#include <utility>

namespace zelkova {

const ZelSignalBindingList::List& ZelSignalBindingList::NIL() {
    // The derived type gives make_shared a public way to the protected default constructor, which
    // leaves the tail null.
    struct Empty : ZelSignalBindingList {};
    static const List empty = std::make_shared<Empty>();
    return empty;
}

ZelSignalBindingList::ZelSignalBindingList(Binding head, List tail)
    : head(std::move(head)), tail(std::move(tail)) {
    // Tests the member, since the parameter of the same name has been moved from.
    if (this->tail) return;
    throw std::invalid_argument(this->head
                                    ? "Tail must not be null."
                                    : "Parameters head and tail are null. Use the NIL element instead.");
}

void ZelSignalBindingList::destroy() const {
    for (const auto* node = this; !node->isEmpty(); node = node->tail.get()) node->head->destroy();
}

ZelSignalBindingList::List ZelSignalBindingList::insert(Binding binding) const {
    // The new node shares this one, which must therefore already be owned by a shared pointer.
    return std::make_shared<ZelSignalBindingList>(std::move(binding), shared_from_this());
}

ZelSignalBindingList::List ZelSignalBindingList::insertWithPriority(Binding binding) const {
    // Only a strictly higher priority goes in front. Adding 3 to 5, 3, 1 passes 5 and the old 3,
    // goes before 1, and rebuilds the two nodes passed.
    if (isEmpty() || binding->priority() > head->priority()) return insert(std::move(binding));
    return tail->insertWithPriority(std::move(binding))->insert(head);
}

ZelSignalBindingList::List ZelSignalBindingList::remove(const ZelListener& listener) const {
    if (isEmpty()) return shared_from_this();
    if (head->listener() == listener) return tail;
    const List rest = tail->remove(listener);
    // An unchanged tail means nothing was found, so the same list comes back. Removing B from A,
    // B, C puts a new A node before the existing C.
    return rest == tail ? shared_from_this() : rest->insert(head);
}

ZelSignalBindingList::Binding ZelSignalBindingList::get(const ZelListener& listener) const {
    if (isEmpty()) return nullptr;
    return head->listener() == listener ? head : tail->get(listener);
}

std::string ZelSignalBindingList::toString() const {
    std::string text = "[List ";
    for (const auto* node = this; !node->isEmpty(); node = node->tail.get())
        text += node->head->toString() + " -> ";
    return text + "Nil]";
}

}  // namespace zelkova
