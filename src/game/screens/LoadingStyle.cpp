/*
 * Shows a white label, "0%" at first, which each update puts at the top lid's centre and destroy()
 * discards.
 */
#include "game/screens/LoadingStyle.h"

namespace game {

LoadingStyle::LoadingStyle() : labelInfo(scene::makeLabel("0%", kTextSize, kWhite, tag::kOnLid)) {
    labelInfo->isNeedShift = false;
}

void LoadingStyle::Refresh() {
    ZelG::defGang->add(labelInfo);
}

void LoadingStyle::Update(Point top, Point /*bottom*/) {
    scene::place(*labelInfo, top);
}

void LoadingStyle::destroy() {
    scene::discard(labelInfo);
}

}  // namespace game
