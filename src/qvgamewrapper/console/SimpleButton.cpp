/*
 * Builds a button from two copies of the command's label over a drawn face. The labels are made
 * first because the face takes its size from them, and the command is handed to the click adapter
 * last.
 */
#include "qvgamewrapper/console/SimpleButton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/classic/TextField.h"
#include "qvgamewrapper/ui/StageButtonAdapter.h"

namespace qvgamewrapper {
namespace {

/// The margin on each side of the label, as a fraction of the label's size.
constexpr double kMargin = 0.1;
// In pixels, to the left and downwards.
constexpr double kShadowOffset = 2;

std::shared_ptr<classic::TextField> makeLabel(const std::string& text, std::uint32_t color) {
    auto label = std::make_shared<classic::TextField>();
    label->setDefaultTextFormat({.size = 20, .color = color});
    label->setSelectable(false);
    label->setMouseEnabled(false);
    // The field grows with its text, so the width and height read by the constructor are those of
    // the label.
    label->setAutoSize(classic::TextField::AutoSize::left);
    label->setText(text);
    return label;
}

}  // namespace

SimpleButton::SimpleButton(std::shared_ptr<ICommand> command) {
    const auto shadow = makeLabel(command->getLabel(), 0x2D2D2D);
    const auto face = makeLabel(command->getLabel(), 0xFFFFFF);
    // A label of 100 by 20 gives a face of 120 by 24 with corners of 8; the label then sits at
    // (10, 2).
    drawFace((1 + 2 * kMargin) * face->width(), (1 + 2 * kMargin) * face->height(), 0.4 * face->height());

    face->setPosition({kMargin * face->width(), kMargin * face->height()});
    shadow->setPosition({face->x() - kShadowOffset, face->y() + kShadowOffset});
    // Later children are drawn on top, so the shadow has to be added before the face.
    addChild(shadow);
    addChild(face);
    // The command is moved away here, so its label must be read before this line.
    StageButtonAdapter::bind(*this, std::move(command));
}

void SimpleButton::drawFace(double width, double height, double cornerSize) {
    graphics().lineStyle(2, 0x1C501B);
    graphics().beginGradientFill({0, 0}, {0, height},
                                 {{0, 0x3DA745},
                                  {15 / 255.0, 0xC6E8C4},
                                  {130 / 255.0, 0xB4E1B3},
                                  {135 / 255.0, 0x40913C},
                                  {1, 0x276128}});
    graphics().drawRoundRect(0, 0, width, height, cornerSize);
    graphics().endFill();
}

}  // namespace qvgamewrapper
