#include "game/LoadingCover.h"

#include <cmath>

#include "game/Lib.h"
#include "game/Units.h"
#include "game/screens/LoadingStyle.h"
#include "game/symbols/Symbols.h"
#include "platform/classic/TextField.h"

namespace game {

using platform::classic::TextField;

LoadingCover::LoadingCover(const platform::Rect& viewport) {
    const auto mcTEye = addLid("mc_TopDoor", viewport);
    const auto mcBEye = addLid("mc_BottomDoor", viewport);
    mcBEye->setY(viewport.height - mcBEye->height());

    const auto tfloading = std::make_shared<TextField>();
    const double size = std::trunc(LoadingStyle::kTextSize * viewport.height / kDesignHeight);
    tfloading->setDefaultTextFormat({.font = Lib::kFont, .size = size, .color = kWhite});
    tfloading->setAutoSize(TextField::AutoSize::left);
    tfloading->setSelectable(false);
    tfloading->setText("Loading 0%");
    tfloading->setPosition(
        {(mcTEye->width() - tfloading->width()) / 2, (mcTEye->height() - tfloading->height()) / 2});
    addChild(tfloading);
}

std::shared_ptr<platform::classic::DisplayObject> LoadingCover::addLid(std::string_view symbol,
                                                                       const platform::Rect& viewport) {
    auto lid = Symbols::create(symbol);
    lid->setScaleX(viewport.width / kDesignWidth);
    lid->setScaleY(viewport.height / kDesignHeight);
    lid->setCacheAsBitmap(true);
    addChild(lid);
    return lid;
}

}  // namespace game
