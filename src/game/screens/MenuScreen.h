#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/screens/BasicScreen.h"

namespace game {

/// A screen of buttons and pictures, all of which go with it.
class MenuScreen : public BasicScreen {
public:
    void Destroy() override;

protected:
    explicit MenuScreen(const std::string& backdrop) { _background.emplace(backdrop); }

    /// Puts the entity into the root group, if it is not there yet, for the life of this screen.
    template <class Entity>
    std::shared_ptr<Entity> own(std::shared_ptr<Entity> entity) {
        _entities.push_back(entity);
        return ZelG::defGang->add(std::move(entity));
    }

    std::shared_ptr<ZelButton> addButton(const std::string& face, Point position) {
        return own(scene::makeButton(face, tag::kMenuItem, position));
    }

private:
    std::vector<std::shared_ptr<ZelEntity>> _entities;
};

}  // namespace game
