/*
 * Draws one level at a time in layers: a background stretched to the screen, the level's layout,
 * then water and guide lines on top. The levels are frames of a single clip, which draw() moves
 * and whose children dress() hides, so successive calls share that state. Backgrounds are kept by
 * name once rendered, for the other levels that use them.
 */
#include "artsheet/LevelPictures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pictures/Pictures.h"
#include "platform/classic/Shape.h"

namespace artsheet {
namespace {

using namespace platform;
using namespace platform::classic;

constexpr Rect kDesignArea{0, 0, 640, 480};
// The design area centred on a wider screen, with (854 - 640) / 2 = 107 units added on each side.
constexpr Rect kScreen{-107, 0, 854, 480};
constexpr int kLevelsPerWorld = 10;
constexpr std::array kBackgrounds{"mc_background", "mc_backgroundCave", "mc_backgroundSky"};
constexpr std::uint32_t kPlainBackground = 0xFF7E8C96;
constexpr std::uint32_t kWaterColor = 0x1B74C0;
constexpr double kWaterAlpha = 0.5;

/// Hides what the game reads but does not show, and draws what it shows in its place.
void dress(const Sprite& layout, Graphics& above) {
    for (const auto& child : layout.children()) {
        const auto* clip = dynamic_cast<const MovieClip*>(child.get());
        const bool isWater = child->name() == "Water";
        if (isWater) {
            // The child's y is taken as its middle: y 400 and height 100 put the surface at 350,
            // and the fill runs from there down to 480 across the whole screen.
            const double surface = child->y() - child->height() / 2;
            above.beginFill(kWaterColor, kWaterAlpha);
            above.drawRect(kScreen.x, surface, kScreen.width, kScreen.bottom() - surface);
            above.endFill();
        }
        if (isWater || (clip != nullptr && clip->symbolName() == "mc_Platform")) child->setVisible(false);
    }
}

}  // namespace

LevelPictures::LevelPictures(const SymbolLibrary& library, std::vector<std::string> folders, double scale)
    : _levels(library.create(kSymbol)), _folders(std::move(folders)), _scale(scale) {}

Pixels LevelPictures::draw(int level) {
    // The screen's left edge moves to 0 before scaling, so at scale 1.5 the design area starts at
    // (0 + 107) * 1.5 = 160.5 pixels.
    const Matrix toPixels = Matrix::translation(-kScreen.x, -kScreen.y).then(Matrix::scaling(_scale, _scale));
    const PixelRect screen = PixelRect::around(toPixels.apply(kScreen));
    Pixels picture(screen.width, screen.height, kPlainBackground);
    if (const Pixels& back = background(level); !back.rect().isEmpty()) {
        picture.draw(back,
                     Matrix::scaling(1.0 * screen.width / back.width(), 1.0 * screen.height / back.height()));
    }

    _levels->gotoAndStop(level);
    const auto above = std::make_shared<Shape>();
    if (const auto layout = std::dynamic_pointer_cast<Sprite>(_levels->getChildByName("Level"))) {
        dress(*layout, above->graphics());
        picture.draw(*layout, toPixels);
    }
    above->graphics().lineStyle(0, 0xFFFFFF, 0.4);
    // The top and bottom edges lie just outside the screen, which leaves the two sides as marks.
    above->graphics().drawRect(kDesignArea.x, -1, kDesignArea.width, kDesignArea.height + 2);
    picture.draw(*above, toPixels);
    return picture;
}

const Pixels& LevelPictures::background(int level) {
    // Levels 1 to 10 take the first name, 11 to 20 the second, and later ones the third.
    const std::string name =
        kBackgrounds.at(std::min<std::size_t>((level - 1) / kLevelsPerWorld, kBackgrounds.size() - 1));
    // A new entry is empty, which marks it as not loaded, so the first folder that yields a
    // picture wins. The returned reference stays valid when other names are added, as map entries
    // do not move.
    Pixels& pixels = _backgrounds[name];
    for (const std::string& folder : _folders) {
        const auto path = std::filesystem::path(folder) / "backgrounds" / (name + ".svg");
        if (pixels.rect().isEmpty() && exists(path)) pixels = pictures::renderSvgFile(path);
    }
    return pixels;
}

}  // namespace artsheet
