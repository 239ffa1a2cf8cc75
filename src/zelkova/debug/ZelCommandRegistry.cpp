/*
 * Holds the commands in three stores keyed by the command's name: the function, its optional types
 * and its description. `add` fills the three together and `remove` empties them together, so they
 * keep the same set of names. `run` looks the function up, has the word count checked, turns the
 * words into values and calls the function with them. A refusal on the way becomes a log line and
 * ends the call.
 */
#include "zelkova/debug/ZelCommandRegistry.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Text.h"

namespace zelkova {
namespace {

// Null when the word spells no value of that type.
ZelValue valueOf(const std::string& word, const ZelClass& type) {
    if (type.type() == typeid(std::string)) return word;
    if (type.type() == typeid(bool))
        return word == "true" || word == "false" ? ZelValue(word == "true") : ZelValue();

    const double number = platform::textToNumber(word);
    if (word.empty() || !std::isfinite(number)) return {};
    if (type.type() == typeid(double)) return number;
    // The comparison rejects fractions and numbers outside the int range: "2.5" can't equal a
    // whole number, so it comes back null.
    const int whole = platform::toInt32(number);
    return type.type() == typeid(int) && whole == number ? ZelValue(whole) : ZelValue();
}

}  // namespace

void ZelCommandRegistry::add(const std::string& name, const ZelListener& function,
                             const std::optional<ZelClasses>& types, const ZelG::Description& description) {
    // An empty function counts as one without parameters and isn't asked for its count.
    const std::size_t parameterCount = function ? function.parameterCount() : 0;
    // A taken name keeps its first function until `remove` frees it.
    if (_functions.containsKey(name)) {
        _log("Command '" + name + "' already rigistered.", "error");
    } else if (types && parameterCount < types->size()) {
        _log("Command '" + name + "' not registered. Reason: command method has " +
                 argumentCountText(parameterCount) + " but it needs to be " + std::to_string(types->size()) +
                 " to match.",
             "error");
    } else {
        _functions.set(name, function);
        _arguments.set(name, types);
        _descriptions.set(name, description);
    }
}

void ZelCommandRegistry::remove(const ZelNameOrFunction& nameOrFunction) {
    const std::optional<std::string> name = nameIn(_functions, nameOrFunction);
    if (!name || !_functions.remove(*name)) {
        _log("Command '" + name.value_or("null") + "' not found.", "error");
        return;
    }
    _arguments.remove(*name);
    _descriptions.remove(*name);
}

void ZelCommandRegistry::run(const std::string& name, std::span<const std::string> words) const {
    const ZelListener function = _functions.get(name);
    if (const auto refusal = function ? countRefusal(name, words.size()) : "Unknown command: " + name) {
        _log(*refusal, "error");
        return;
    }

    const ZelClasses types = _arguments.get(name).value_or(ZelClasses());
    std::vector<ZelValue> values;
    for (std::size_t index = 0; index < words.size(); ++index) {
        // `countRefusal` has let through only as many words as the function has parameters, which
        // keeps this index in range.
        const ZelClass* parameter = function.parameterClasses()[index];
        // A word must fit both the declared type and the function's own parameter class; past the
        // declared types, the parameter class takes both places. With a double declared over an
        // int parameter, "3" passes and "2.5" is refused.
        for (const ZelClass* type : {index < types.size() ? types[index] : parameter, parameter}) {
            if (!valueOf(words[index], *type).isNull()) continue;
            _log("Value '" + words[index] + "' is not '" + type->toString() + "'.", {});
            return;
        }
        values.push_back(valueOf(words[index], *parameter));
    }

    try {
        function(values);
    } catch (const std::exception& error) {
        _log(error.what(), "error");
    }
}

std::vector<std::string> ZelCommandRegistry::listing() const {
    std::vector<std::string> lines;
    for (const auto& [name, function] : _functions) {
        std::string types;
        for (const ZelClass* type : _arguments.get(name).value_or(ZelClasses())) {
            types += (types.empty() ? "[" : " [") + type->name() + "]";
        }
        lines.push_back(name);
        lines.back() += " " + types + " - " + _descriptions.get(name).value_or("...");
    }
    return lines;
}

// With two declared types and a function of three parameters, one word is refused as fewer than
// two, two words as fewer than three, three words run, and four are refused as more than three.
std::optional<std::string> ZelCommandRegistry::countRefusal(const std::string& name,
                                                            std::size_t wordCount) const {
    const std::optional<ZelClasses> types = _arguments.get(name);
    const std::size_t parameterCount = _functions.get(name).parameterCount();
    if (!types && wordCount > 0) return "Command '" + name + "' not supported arguments.";
    if (types && wordCount < types->size()) return tooFewArgumentsMessage(types->size(), wordCount);
    if (wordCount < parameterCount) return tooFewArgumentsMessage(parameterCount, wordCount);
    if (wordCount == parameterCount) return std::nullopt;
    return "Incorrect number of arguments. Expected at most " + std::to_string(parameterCount) +
           " but received " + std::to_string(wordCount) + ".";
}

}  // namespace zelkova
