#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "zelkova/ZelG.h"

namespace zelkova {

/// The commands that code has registered with the console. It throws nothing: each refusal, and each error
/// of a command, is one line in the log.
class ZelCommandRegistry {
public:
    using Log = std::function<void(const std::string& line, const ZelLogLevel& level)>;

    explicit ZelCommandRegistry(Log log) : _log(std::move(log)) {}

    /// Without `types`, the command takes no words.
    void add(const std::string& name, const ZelListener& function, const std::optional<ZelClasses>& types,
             const ZelG::Description& description);
    void remove(const ZelNameOrFunction& nameOrFunction);
    /// Each word becomes a value of the parameter that takes it: a text, an int, a double or a bool.
    void run(const std::string& name, std::span<const std::string> words) const;
    /// One line for each command, with its types and its description.
    std::vector<std::string> listing() const;

private:
    std::optional<std::string> countRefusal(const std::string& name, std::size_t wordCount) const;

    Log _log;
    ZelStorage<ZelListener> _functions;
    ZelStorage<ZelG::Description> _descriptions;
    ZelStorage<std::optional<ZelClasses>> _arguments;
};

}  // namespace zelkova
