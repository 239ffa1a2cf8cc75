#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/Scene.h"

namespace game {

/// A screen's backdrop: a picture over the whole display, and two clouds that drift across it.
class Background {
public:
    static constexpr const char* kMainMenu = "mc_BackgroundMainMenu";
    static constexpr const char* kMeadow = "mc_background";
    static constexpr const char* kCave = "mc_backgroundCave";
    static constexpr const char* kSky = "mc_backgroundSky";

    /// Where the clouds start.
    static constexpr std::array<Point, 2> cloudsPos{{{419, 63}, {166, 115}}};

    explicit Background(const std::string& name);

    void Update();
    void Destroy();

    /// A screen may move or hide them.
    std::vector<std::shared_ptr<ZelActor>> clouds;

private:
    std::shared_ptr<ZelActor> _graphicsBody;
};

}  // namespace game
