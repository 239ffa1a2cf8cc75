#pragma once

#include <memory>
#include <string>

#include "zelkova/signals/ZelSignalBinding.h"

namespace zelkova {

/// A node of an immutable list of bindings. A change gives a new list that shares what it can, so a
/// dispatch walks the list that it began with and copies nothing.
class ZelSignalBindingList : public std::enable_shared_from_this<ZelSignalBindingList> {
public:
    using List = std::shared_ptr<const ZelSignalBindingList>;
    using Binding = std::shared_ptr<ZelSignalBinding>;

    /// The one empty list, at the end of every other.
    static const List& NIL();

    ZelSignalBindingList(Binding head, List tail);

    /// Destroys every binding in it.
    void destroy() const;
    [[nodiscard]] List insert(Binding binding) const;
    /// Behind every binding of the same or a higher priority.
    [[nodiscard]] List insertWithPriority(Binding binding) const;
    [[nodiscard]] List remove(const ZelListener& listener) const;
    bool contains(const ZelListener& listener) const { return get(listener) != nullptr; }
    Binding get(const ZelListener& listener) const;
    std::string toString() const;

    bool isEmpty() const { return tail == nullptr; }
    std::size_t length() const { return isEmpty() ? 0 : 1 + tail->length(); }

    const Binding head;
    const List tail;

protected:
    ZelSignalBindingList() = default;
};

}  // namespace zelkova
