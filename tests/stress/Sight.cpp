/*
 * Takes one look at the app and works out which place it shows and which points are worth a tap.
 * Named controls in the classic display list make it the picker, and their absence means loading.
 * Once the screen has pictures to draw, their centres become targets as well, and the texts in the
 * gpu display list decide the place instead.
 */
#include "Sight.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/classic/Pixels.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Display.h"
#include "platform/gpu/TextField.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"

namespace stress {
namespace {

using platform::Application;
using platform::Point;
using platform::Rect;
namespace classic = platform::classic;
namespace gpu = platform::gpu;

/// Two lids and a caption.
constexpr std::size_t kLoadingPictures = 3;

/// How a text begins that only this place shows. The first row that fits counts.
constexpr std::array<std::pair<const char*, const char*>, 5> kSigns{{
    {"Congratulations!", "last panel"},
    {"Score: ", "level panel"},
    {"Level ", "level"},
    {"Collect all achievements", "achievements"},
    {"1", "level select"},
}};

/// For a screen that is at least as wide as the design space.
Point centreInDesign(const Rect& pixels) {
    // The height sets the scale, and x is measured from the middle of the screen. At 427 by 240
    // the scale is 0.5, so the left edge is 320 - 213.5 / 0.5 = -107 and the bottom edge is 480.
    const platform::Size screen = Application::current().fullScreenSize();
    const double scale = screen.height / 480.0;
    return {320 + (pixels.x + pixels.width / 2 - screen.width / 2.0) / scale,
            (pixels.y + pixels.height / 2) / scale};
}

// A hidden object hides all that is in it. A control that matches by name is not searched further,
// so its parts add no targets of their own.
void findControls(const classic::DisplayObject& object, std::vector<Point>& centres) {
    if (!object.visible()) return;
    if (object.name().starts_with("btn_") || object.name().starts_with("txt_")) {
        centres.push_back(centreInDesign(object.bounds(object.globalMatrix())));
    } else if (const auto* sprite = dynamic_cast<const classic::Sprite*>(&object)) {
        for (const auto& child : sprite->children()) findControls(*child, centres);
    }
}

// Goes depth first and does not ask whether a field is visible.
void findTexts(const gpu::DisplayObject& object, std::vector<std::string>& texts) {
    if (const auto* field = dynamic_cast<const gpu::TextField*>(&object)) {
        texts.push_back(field->text());
    } else if (const auto* sprite = dynamic_cast<const gpu::Sprite*>(&object)) {
        for (int index = 0; index < sprite->numChildren(); ++index)
            findTexts(*sprite->getChildAt(index), texts);
    }
}

}  // namespace

Sight Sight::now() {
    Sight sight;
    findControls(Application::current().stage(), sight.targets);
    sight.place = sight.targets.empty() ? "loading" : "picker";
    const std::vector<platform::Quad>& quads = Application::current().screen().collectQuads();
    if (quads.empty()) return sight;

    for (const platform::Quad& quad : quads) {
        const platform::Size size = quad.picture->size();
        // The rectangle is in the picture's own pixels; the matrix places it on the screen.
        sight.targets.push_back(centreInDesign(quad.placement.matrix.apply(
            platform::Rect{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)})));
    }
    std::vector<std::string> texts;
    findTexts(gpu::Display::current().stage(), texts);
    // The rows are the outer search, so their order settles a tie: with "Level 7" and "Score: 50"
    // both present, the result is "level panel". The "1" comes last because it also fits texts
    // such as "12".
    const auto sign = std::ranges::find_if(kSigns, [&](const auto& row) {
        return std::ranges::any_of(texts,
                                   [&](const std::string& text) { return text.starts_with(row.first); });
    });
    sight.place = sign != kSigns.end() ? sign->second : "menu";
    // The caption alone is no sign: it rides up with the lid and stays there.
    if (quads.size() == kLoadingPictures && texts.size() == 1 && texts[0].ends_with('%'))
        sight.place = "loading";
    // A text that ends in a full stop is taken for a pop-up's, whatever the place.
    sight.hasPopUp = std::ranges::any_of(texts, [](const std::string& text) { return text.ends_with('.'); });
    return sight;
}

}  // namespace stress
