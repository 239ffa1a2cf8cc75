#pragma once

#include <cstdint>
#include <string>

#include "zelkova/ZelEntity.h"
#include "zelkova/ZelPlayback.h"
#include "zelkova/signals/ZelTypedSignal.h"
#include "zelkova/utils/ZelColor.h"

namespace zelkova {

/// An entity that shows and plays animations. Its `origin`, `width` and `height` are the current frame's
/// in texture pixels: times `ScaleX` and `ScaleY` of `_curAnim`, they give what is shown.
class ZelActor : public ZelEntity, public ZelPlayback {
public:
    void destroy() override;
    void update() override;
    void draw(ZelCamera& camera) override;
    /// Places the current clip, at whole pixels.
    void drawActor(const ZelCamera& camera);

    void removeAnimation(const std::string& key) override;
    void clearAnimations() override;

    /// From 0 to 1; it covers the children too.
    double alpha() const { return canvas->alpha(); }
    void setAlpha(double alpha);
    /// Kept, but not used in drawing.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color & ZelColor::kRgbMask; }

    /// Each time the playing animation reaches its end.
    ZelTypedSignal<ZelActor&> eventComplete;

protected:
    std::string missingAnimationMessage(const std::string& key) const override;
    void onAnimationSwitched(const ZelAnimation* previous) override;
    void calcFrame(int index) override;
    void dispatchComplete() override { eventComplete.dispatch(*this); }

private:
    std::uint32_t _color = ZelColor::WHITE;
};

}  // namespace zelkova
