#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "zelkova/ZelAnimationSet.h"
#include "zelkova/ZelLabel.h"
#include "zelkova/signals/ZelTypedSignal.h"

namespace zelkova {

/// An entity that turns the pointer into signals, and shows its state by the frames of an animation. Its
/// `origin`, `width` and `height` are in display pixels.
///
/// A press that began before the button was made is not meant for it, and is ignored to its end; `ZelMouse`
/// tells the whole way of a tap.
class ZelButton : public ZelEntity, public ZelAnimationSet {
public:
    /// The states, which are also the numbers of their frames.
    static constexpr unsigned NORMAL = 1;
    static constexpr unsigned OVER = 2;
    static constexpr unsigned DOWN = 3;

    /// The cursor animations that new buttons take.
    static inline Key defOverCursorAnim;
    static inline Key defDownCursorAnim;

    /// A button that shows a cached animation and, unless `scrolled`, stays put when the camera moves.
    static std::shared_ptr<ZelButton> makeButton(std::string_view animationKey,
                                                 const std::optional<std::string>& text = {},
                                                 const std::shared_ptr<ZelLabel>& label = nullptr,
                                                 bool scrolled = false);

    ZelButton();

    void destroy() override;
    void update() override;
    void draw(ZelCamera& camera) override;

    /// The label's, if there is one.
    std::string text() const { return label ? label->text() : ""; }
    void setText(std::string text);
    /// Only a toggle button can be selected, and then shows its down frame. It flips once at the end of each
    /// press that it took, however the pointer leaves it.
    bool selected() const { return _selected; }
    void setSelected(bool isSelected);
    bool toggle() const { return _toggle; }
    void setToggle(bool isToggle) { _toggle = isToggle; }
    double alpha() const { return canvas->alpha(); }
    void setAlpha(double alpha);
    /// Kept, but not used in drawing.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color & ZelColor::kRgbMask; }

    /// Once a press, also when a held pointer moves onto the button.
    ZelTypedSignal<ZelButton&> eventDown;
    ZelTypedSignal<ZelButton&> eventOver;
    ZelTypedSignal<ZelButton&> eventOut;
    /// The pointer was released over the button, or left it while held.
    ZelTypedSignal<ZelButton&> eventUp;
    /// After `eventUp`, if the button was down.
    ZelTypedSignal<ZelButton&> eventClick;

    std::shared_ptr<ZelLabel> label;
    /// How far the label moves while the button is held, in design units.
    ZelPoint labelOffset{0, 1};
    Key overCursorAnim = defOverCursorAnim;
    Key downCursorAnim = defDownCursorAnim;
    /// The latch: 1 from a press on the button until its release has been handled.
    int dDd = 0;
    unsigned status = NORMAL;

protected:
    std::string missingAnimationMessage(const std::string& key) const override;
    void onAnimationSwitched(const ZelAnimation* previous) override;

    virtual void onMouseOver();
    virtual void onMouseOut();
    virtual void onMouseDown();
    virtual void onMouseUp();

private:
    void updateButton();
    void followPointer(const ZelCamera& camera);
    void updateVisualStatus();
    void updateLabel();
    void drawButton(const ZelCamera& camera);
    void gotoFrame(int frame);
    void calcFrame(int index);

    unsigned _lastPressBefore;
    /// The press that set the latch.
    unsigned _takenPress = 0;
    bool _over = false;
    bool _down = false;
    bool _selected = false;
    bool _toggle = false;
    std::uint32_t _color = ZelColor::WHITE;
    int _prevFrame = -1;
};

}  // namespace zelkova
