/*
 * Turns the text of a timeline into a tree of statements, one for each line that has words. The
 * text is cut into lines by parse, readWords sorts the words of a line into keyword, arguments and
 * properties, and the indent decides whose child the statement becomes. A malformed line throws,
 * so there is no partial result.
 */
#include "platform/classic/art/Statement.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/classic/SymbolLibrary.h"

namespace platform::classic {
namespace {

constexpr std::size_t kIndent = 2;
constexpr std::size_t kMaxNesting = 32;
constexpr std::string_view kBlanks = " \t\r";

// Expects rest to begin with the opening quote and leaves it just past the closing one.
std::string takeQuoted(std::string_view& rest, const Statement& statement) {
    std::string text;
    for (std::size_t index = 1; index < rest.size(); ++index) {
        char letter = rest[index];
        if (letter == '"') {
            rest.remove_prefix(index + 1);
            return text;
        }
        // A backslash that ends the line has nothing to escape and runs into the failure for an
        // unclosed quotation.
        if (letter == '\\' && ++index < rest.size()) {
            letter = rest[index] == 'n' ? '\n' : rest[index];
            if (letter != '\n' && letter != '"' && letter != '\\') statement.fail("unknown escape in a text");
        }
        text += letter;
    }
    statement.fail("a quotation is not closed");
}

std::string takeValue(std::string_view& rest, const Statement& statement) {
    if (rest.starts_with('"')) return takeQuoted(rest, statement);
    std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
    rest.remove_prefix(word.size());
    return word;
}

void readWords(std::string_view rest, Statement& statement) {
    while (true) {
        rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
        // A # opens a comment only where a word could begin, so fill=#fff keeps its value.
        if (rest.empty() || rest.starts_with('#')) return;

        const std::size_t nameEnd = rest.find_first_of("= \t\"");
        // The first word is the keyword even if it holds a =. After it, size=4 is a property, but
        // "a=b" is an argument, because the quote comes before the =.
        if (statement.keyword.empty()) {
            statement.keyword = takeValue(rest, statement);
        } else if (nameEnd != rest.npos && rest[nameEnd] == '=') {
            std::string name(rest.substr(0, nameEnd));
            rest.remove_prefix(nameEnd + 1);
            // The value must touch the =: in x= 5 the property x is empty and 5 becomes an
            // argument.
            statement.properties.push_back({std::move(name), takeValue(rest, statement)});
        } else {
            statement.arguments.push_back(takeValue(rest, statement));
        }
    }
}

}  // namespace

std::vector<Statement> Statement::parse(std::string_view file, std::string_view text) {
    std::vector<Statement> outermost;
    for (int line = 1; !text.empty(); ++line) {
        const std::string_view words = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(words.size() + 1, text.size()));
        Statement statement{file, line};
        readWords(words, statement);
        if (statement.keyword.empty()) continue;

        // A keyword was found, so the line has a character other than a space and the index is
        // valid.
        const std::size_t indent = words.find_first_not_of(' ');
        if (indent % kIndent != 0 || words[indent] == '\t') statement.fail("lines are nested by two spaces");
        if (indent / kIndent > kMaxNesting) statement.fail("the line is nested too deeply");
        std::vector<Statement>* siblings = &outermost;
        // Descends through the latest statement of each level: four spaces make the line a child
        // of the last child of the last outermost statement.
        for (std::size_t level = 0; level < indent / kIndent; ++level) {
            if (siblings->empty()) statement.fail("the line is indented too far");
            siblings = &siblings->back().children;
        }
        siblings->push_back(std::move(statement));
    }
    return outermost;
}

const std::string& Statement::argument() const {
    if (arguments.size() != 1) fail("'" + keyword + "' takes one word before its properties");
    return arguments.front();
}

void Statement::fail(const std::string& problem) const {
    throw ArtError(std::string(file) + ":" + std::to_string(line) + ": " + problem);
}

}  // namespace platform::classic
