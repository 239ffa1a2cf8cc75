#pragma once

#include <memory>

#include "game/objects/BasicObject.h"

namespace game {

/// The eyeball. Its white rolls with the body, while its pupil stays upright and looks at the pointer.
class EyeHero final : public BasicObject {
public:
    explicit EyeHero(Point position);

    /// The body of the level's hero, or null.
    static b2Body* findBody();

    void Destroy() override;
    void Update() override;

    bool visible = true;

private:
    void onPupilAwake(ZelActor& pupil);
    Point nextPupilOffset();

    std::shared_ptr<ZelActor> _graphicsPupil;
    std::shared_ptr<ZelActor> _graphicsGloss;
    /// Eases the pupil's first glance in, from 0 to 1.
    double _smoothPupil = 0;
};

}  // namespace game
