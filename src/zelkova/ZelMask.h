#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/classic/Pixels.h"
#include "zelkova/ZelBasic.h"
#include "zelkova/ZelPlayback.h"
#include "zelkova/signals/ZelTypedSignal.h"
#include "zelkova/utils/ZelColor.h"

namespace zelkova {

class ZelEntity;

/// An animated mask that an entity can carry. It plays and follows its entity, but hides nothing: the
/// camera's mask steps are empty.
class ZelMask : public ZelBasic, public ZelPlayback {
public:
    void destroy() override;
    void update() override;

    void updatePosition(const ZelEntity& entity, const ZelCamera& camera);
    /// Records where the current frame would go, and draws nothing.
    void drawTo(platform::classic::Pixels& target);
    const ZelPoint& targetPoint() const { return _targetPoint; }

    /// As large as the current animation.
    std::optional<platform::classic::Pixels> buffer;
    /// From the entity's position.
    double x = 0;
    double y = 0;
    /// Of the current frame.
    int width = 0;
    int height = 0;
    ZelPoint origin;
    /// The frame's top left corner on the screen.
    double globalX = 0;
    double globalY = 0;
    /// Whether each update fills the frame's part of the buffer.
    bool fillBackground = false;
    std::uint32_t backgroundColor = ZelColor::kOpaqueBlack;

    ZelTypedSignal<ZelMask&> eventComplete;

protected:
    std::shared_ptr<ZelAnimation> entryFor(const std::shared_ptr<ZelAnimation>& animation,
                                           const std::string& /*key*/) const override {
        return animation;
    }
    std::string missingAnimationMessage(const std::string& key) const override;
    void onAnimationSwitched(const ZelAnimation* previous) override;
    void calcFrame(int index) override;
    void dispatchComplete() override { eventComplete.dispatch(*this); }

private:
    ZelPoint _targetPoint;
};

}  // namespace zelkova
