#pragma once

#include <memory>

#include "game/Scene.h"
#include "game/screens/BasicStyle.h"

namespace game {

/// The progress of the start-up, on the top lid.
class LoadingStyle final : public BasicStyle {
public:
    static constexpr int kTextSize = 25;

    LoadingStyle();

    void Refresh() override;
    void Update(Point top, Point bottom) override;
    void destroy() override;

    std::shared_ptr<ZelLabel> labelInfo;
};

}  // namespace game
