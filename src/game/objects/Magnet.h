#pragma once

#include "game/objects/SwitchedObject.h"

namespace game {

/// A block that pushes the eye away for as long as the player holds it.
class Magnet final : public SwitchedObject {
public:
    /// The reach of the push in metres, and its strength in newtons.
    static constexpr float actionRadius = 5;
    static constexpr float actionForce = 16.0F / 30;

    /// One that starts on pushes for a single frame, unless it is held.
    explicit Magnet(Point position, bool startsOn = false);

    void Update() override;

private:
    void ApplyForce();
    bool isHeld() const;
    void onSettled(ZelActor& actor) override;
};

}  // namespace game
