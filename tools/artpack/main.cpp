/*
 * Turns art into one output file: a packed artwork module, or a picture of a single symbol or SVG
 * file. main() reads the options, picks one of the three jobs and turns a standard exception from
 * it into a message and exit status 1.
 */
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "pictures/Pictures.h"

namespace {

using platform::classic::PixelRect;
using platform::classic::Pixels;
using platform::classic::SymbolLibrary;

struct Options {
    std::string output;
    std::vector<std::string> folders;
    std::string svg;
    std::string symbol;
    double scale = 1;
};

void writeModule(const Options& options) {
    const std::string bytes = SymbolLibrary::fromFolders(options.folders).toArtwork();
    // What the app would refuse is better refused by the build.
    SymbolLibrary::fromArtwork(bytes).create("root");
    // Opened only after the packed bytes have been loaded and the root built from them, so art
    // that fails there leaves an earlier module untouched.
    std::ofstream file(options.output, std::ios::binary);
    // The flush brings out write errors that could otherwise stay in the buffer until the
    // destructor, which does not report them.
    if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + options.output);
}

Pixels renderSymbol(const Options& options) {
    const auto clip = pictures::readLibrary(options.folders).create(options.symbol);
    const auto scaling = platform::Matrix::scaling(options.scale, options.scale);
    const platform::Rect bounds = clip->bounds(scaling);
    // Bounds that are whole but for rounding errors gain no blank edge.
    constexpr double slack = 1e-3;
    // A width of 40.0000001 from x 0 is taken as 0.001 to 39.999 and still rounds out to 40
    // pixels, where the plain bounds would need 41.
    const PixelRect area = PixelRect::around(
        {bounds.x + slack, bounds.y + slack, bounds.width - 2 * slack, bounds.height - 2 * slack});
    Pixels pixels(area.width, area.height);
    // Scales first and then shifts by whole pixels, so that the area's corner lands on 0, 0.
    pixels.draw(*clip, scaling.then(platform::Matrix::translation(-area.x, -area.y)));
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Packs art into an artwork module, or renders a symbol or an SVG file to a picture.",
                 "artpack");
    app.add_option("OUTPUT", options.output, "The module, or the picture: .png or .jpg")->required();
    // Each --art takes one folder, so an OUTPUT written after it is not mistaken for another.
    auto* art = app.add_option("--art", options.folders, "A folder of timelines and drawings")
                    ->allow_extra_args(false);
    app.add_option("--symbol", options.symbol, "Render this symbol's first frame, cut to its bounds")
        ->needs(art);
    // As --symbol needs --art and this excludes it, the two kinds of picture cannot be asked for
    // together.
    app.add_option("--svg", options.svg, "Render this file")->excludes(art);
    app.add_option("--scale", options.scale, "Pixels to a unit")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    try {
        if (!options.svg.empty()) {
            pictures::renderSvgFile(options.svg, options.scale).save(options.output);
        } else if (!options.symbol.empty()) {
            renderSymbol(options).save(options.output);
        } else {
            writeModule(options);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artpack: %s\n", error.what());
        return 1;
    }
}
