/*
 * Keeps a list of entities, each tied to one lid by an x and a drop, and moves them with the lids.
 * Update() places them from the lids' centres, Refresh() puts them back into the root group, and
 * destroy() empties the list. dismissFor() swaps the panel for a plain style and opens the next
 * screen.
 */
#include "game/screens/PanelStyle.h"

#include <memory>
#include <string>

#include "game/screens/GameScreen.h"
#include "game/screens/ScreenFade.h"

namespace game {
namespace {

constexpr double kMenuButtonX = 315;
/// Design units below the bottom lid's centre.
constexpr double kButtonDrop = 16;

}  // namespace

PanelStyle::PanelStyle() {
    btnMainMenu = addButton("mc_MainMenuButtonBroun", kMenuButtonX);
    btnMainMenu->eventDown.add(this, &PanelStyle::onMainMenuClick);
    if (auto* level = dynamic_cast<GameScreen*>(StateManager::currScreen.get())) level->DestroyLevel();
}

void PanelStyle::Refresh() {
    for (const Item& item : _items) ZelG::defGang->add(item.entity);
}

void PanelStyle::Update(Point top, Point bottom) {
    for (const Item& item : _items) {
        // With the bottom lid's centre at y = 360, a button lands at 376.
        scene::place(*item.entity, {item.x, (item.isOnTopLid ? top.y : bottom.y) + item.drop});
    }
}

void PanelStyle::destroy() {
    for (const Item& item : _items) item.entity->destroy();
    _items.clear();
}

std::shared_ptr<ZelButton> PanelStyle::addButton(const std::string& face, double x) {
    auto button = scene::makeButton(face, tag::kOnLid);
    _items.push_back({button, false, x, kButtonDrop});
    return button;
}

void PanelStyle::addLabel(const std::shared_ptr<ZelLabel>& label, double x, double drop) {
    _items.push_back({label, true, x, drop});
}

void PanelStyle::addCentred(const std::shared_ptr<ZelEntity>& entity, Point offset) {
    entity->isNeedShift = false;
    _items.push_back({entity, true, scene::displayCentreX() + offset.x, offset.y});
}

void PanelStyle::dismissFor(StateManager::Target target) {
    StateManager::targetState.reset();
    // This destroys the panel's items, but setStyle() puts off releasing the panel itself, so a
    // panel's own button handler may call this.
    ScreenFade::setStyle(std::make_shared<BasicStyle>());
    scene::clear();
    // Comes after the clear, since it adds the lids to the root group again and sets them shut.
    ScreenFade::Refresh(ScreenFade::CLOSE_EYE);
    StateManager::open(target);
}

}  // namespace game
