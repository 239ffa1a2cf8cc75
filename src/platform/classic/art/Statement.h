#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::classic {

/// One line of a timeline, with the lines nested under it.
struct Statement {
    struct Property {
        std::string name;
        std::string value;
    };

    std::string_view file;
    int line = 0;
    std::string keyword;
    /// The words after the keyword that are not properties.
    std::vector<std::string> arguments;
    std::vector<Property> properties;
    std::vector<Statement> children;

    /// The outermost statements of a file. `file` must outlive them.
    static std::vector<Statement> parse(std::string_view file, std::string_view text);

    /// The one argument.
    const std::string& argument() const;
    /// Throws an `ArtError` that names the file and the line.
    [[noreturn]] void fail(const std::string& problem) const;
};

}  // namespace platform::classic
