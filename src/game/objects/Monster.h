#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/objects/BasicObject.h"
#include "game/objects/Lick.h"

namespace game {

/// The creature that waits for its eye. It greets, then idles and fidgets until the level is won or lost.
/// It changes its mood only when the animation that it is playing has ended.
class Monster final : public BasicObject {
public:
    explicit Monster(Point position);

    void Destroy() override;

    /// Where the eye belongs, in metres.
    b2Vec2 socket() const;
    Lick& lick() { return *_lick; }

    /// Set by the level when it is lost, and when the eye is home.
    bool changeToSad = false;
    bool changeToVictory = false;
    /// The animation to play next, whatever else is due; empty for none.
    std::string nextAnim;

private:
    void onEnd(ZelActor& actor);

    std::unique_ptr<Lick> _lick;
};

}  // namespace game
