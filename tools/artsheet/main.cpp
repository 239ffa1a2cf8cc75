/*
 * Writes PNG sheets of the symbols in the art folders and a PNG picture of each level. writeAll()
 * reads the library once and offers every picture to Output as a name and a function that draws
 * it, so those that the pattern leaves out cost no drawing. A picture that fails is reported and
 * passed over, while an error elsewhere, such as in reading the library, ends the run. Both give
 * exit status 1.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fnmatch.h>

#include "artsheet/LevelPictures.h"
#include "artsheet/SymbolSheet.h"
#include "pictures/Pictures.h"

namespace {

struct Options {
    std::string directory;
    std::vector<std::string> folders{ASSETS_DIR "/art", ASSETS_DIR "/levels"};
    std::string pattern = "*";
    double scale = 1.5;
};

/// Writes the pictures whose names match, and goes on past those that cannot be drawn.
class Output {
public:
    explicit Output(const Options& options) : _options(options) {
        std::filesystem::create_directories(options.directory);
    }

    bool isComplete() const { return _isComplete; }

    void add(const std::string& name, const std::function<platform::classic::Pixels()>& draw) {
        // Zero means a match. As no flags are given, '*' also matches across a slash in a symbol's
        // name.
        if (fnmatch(_options.pattern.c_str(), name.c_str(), 0) != 0) return;
        std::string file = name + ".png";
        // A slash left in the name would point into a subfolder, which is not created here.
        std::replace(file.begin(), file.end(), '/', '_');
        try {
            draw().save(std::filesystem::path(_options.directory) / file);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "artsheet: %s: %s\n", name.c_str(), error.what());
            _isComplete = false;
        }
    }

private:
    // Held by reference, so the options must outlive this object.
    const Options& _options;
    bool _isComplete = true;
};

bool writeAll(const Options& options) {
    using artsheet::LevelPictures;
    const platform::classic::SymbolLibrary library = pictures::readLibrary(options.folders);
    Output output(options);
    for (const std::string& symbol : library.symbolNames()) {
        // The frames of this symbol are the levels, which get pictures of their own below.
        if (symbol == LevelPictures::kSymbol) continue;
        // add() calls the function before it returns, so capturing the loop's variables by
        // reference is enough.
        output.add(symbol, [&] { return artsheet::drawSymbolSheet(library, symbol, options.scale); });
    }
    if (library.has(LevelPictures::kSymbol)) {
        LevelPictures levels(library, options.folders, options.scale);
        for (int level = 1; level <= levels.count(); ++level) {
            // The zero keeps the files in order when sorted by name. It also means that 'level-1?'
            // matches 10 to 19 but not level 1, which is 'level-01'.
            output.add((level < 10 ? "level-0" : "level-") + std::to_string(level),
                       [&] { return levels.draw(level); });
        }
    }
    return output.isComplete();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Writes a sheet of every symbol's frames and a picture of every level.", "artsheet");
    app.add_option("DIR", options.directory, "Where the PNG files go")->required();
    app.add_option("--art", options.folders, "A folder of timelines and drawings, in place of the game's")
        ->allow_extra_args(false);
    app.add_option("--only", options.pattern, "Only the names that match, such as 'mc_Star*' or 'level-1?'");
    app.add_option("--scale", options.scale, "Pixels to a design unit")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    try {
        return writeAll(options) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artsheet: %s\n", error.what());
        return 1;
    }
}
