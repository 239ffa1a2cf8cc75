#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Scene.h"
#include "game/screens/BasicStyle.h"
#include "game/screens/StateManager.h"

namespace game {

/// A panel on the lids that have closed over a won level. It has a Menu button, which the Back key presses
/// too. Making one destroys the level.
class PanelStyle : public BasicStyle {
public:
    void Refresh() override;
    void Update(Point top, Point bottom) override;
    void destroy() override;

    virtual void onMainMenuClick(ZelButton& button) = 0;

    std::shared_ptr<ZelButton> btnMainMenu;

protected:
    PanelStyle();

    /// On the bottom lid.
    std::shared_ptr<ZelButton> addButton(const std::string& face, double x);
    /// On the top lid: at an x of the design space, and so far below the lid's centre.
    void addLabel(const std::shared_ptr<ZelLabel>& label, double x, double drop);
    /// On the top lid, at an offset from the middle of the display and of the lid.
    void addCentred(const std::shared_ptr<ZelEntity>& entity, Point offset);

    /// The lids are closed already, so the next screen is built at once.
    static void dismissFor(StateManager::Target target);

private:
    struct Item {
        std::shared_ptr<ZelEntity> entity;
        bool isOnTopLid;
        double x;
        double drop;
    };

    std::vector<Item> _items;
};

}  // namespace game
