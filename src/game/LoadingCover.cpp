/*
 * Builds two lids and a progress text to fit the viewport. The lids come first, each stretched on
 * both axes from the design size, because the text is centred on the finished top lid.
 */
#include "game/LoadingCover.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "game/Lib.h"
#include "game/Units.h"
#include "game/screens/LoadingStyle.h"
#include "game/symbols/Symbols.h"

namespace game {
namespace {

using platform::classic::TextField;

std::shared_ptr<platform::classic::DisplayObject> makeLid(std::string_view symbol,
                                                          const platform::Rect& viewport) {
    auto lid = Symbols::create(symbol);
    lid->setScaleX(viewport.width / kDesignWidth);
    lid->setScaleY(viewport.height / kDesignHeight);
    lid->setCacheAsBitmap(true);
    return lid;
}

}  // namespace

LoadingCover::LoadingCover(const platform::Rect& viewport)
    : mcTEye(makeLid("mc_TopDoor", viewport)),
      mcBEye(makeLid("mc_BottomDoor", viewport)),
      tfloading(std::make_shared<TextField>()) {
    // Uses the height of the lid as already scaled, so that its lower edge meets that of the
    // viewport.
    mcBEye->setY(viewport.height - mcBEye->height());
    addChild(mcTEye);
    addChild(mcBEye);

    // Follows the height alone and drops the fraction: a nominal size of 25 on a viewport 1.5
    // times the design height gives 37.
    const double size = std::trunc(LoadingStyle::kTextSize * viewport.height / kDesignHeight);
    tfloading->setDefaultTextFormat({.font = Lib::HoboStdFontClass, .size = size, .color = kWhite});
    tfloading->setAutoSize(TextField::AutoSize::left);
    tfloading->setSelectable(false);
    // The text must stand before the position is worked out, since the automatic size follows it.
    tfloading->setText("Loading 0%");
    tfloading->setPosition(
        {(mcTEye->width() - tfloading->width()) / 2, (mcTEye->height() - tfloading->height()) / 2});
    addChild(tfloading);
}

}  // namespace game
