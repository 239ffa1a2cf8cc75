#pragma once

namespace game {

/// Anything that a level is made of. `G::spawn` makes it, and it lives until the level is torn down.
class LevelObject {
public:
    LevelObject() = default;
    LevelObject(const LevelObject&) = delete;
    LevelObject& operator=(const LevelObject&) = delete;
    virtual ~LevelObject() = default;

    /// Takes the object out of the world and off the screen. It is safe to call twice, and to update after.
    virtual void Destroy() = 0;
    /// Once a frame, after the physics step.
    virtual void Update() = 0;
};

}  // namespace game
