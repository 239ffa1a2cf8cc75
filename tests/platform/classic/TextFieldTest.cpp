/*
 * Checks text fields on a stage: line breaks, boxes, formats, clipping and editing by mouse and
 * keyboard. Most tests use the pixel font, whose fixed letter width lets sizes be counted in
 * letters, with 2 of margin on each side of the text. Editing goes through the stage's input, so a
 * field must be clicked into focus before it receives keys.
 */
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Scene.h"
#include "platform/classic/Stage.h"
#include "platform/classic/StageInput.h"
#include "platform/classic/TextField.h"
#include "support/TestRun.h"

namespace platform::classic {
namespace {

// In the pixel font every letter is 6 wide and every line 14 high.
const TextFormat kPixelFormat{.font = "system", .size = 8, .color = 0xFF0000};

struct Text : testing::Test {
    Text() {
        field->setDefaultTextFormat(kPixelFormat);
        stage->addChild(field);
    }

    void click(Point point) {
        input.pressPointer(point);
        input.releasePointer(point);
    }

    std::set<std::uint32_t> colorsIn(const PixelRect& area) const {
        // These are the distinct stored colours of the area. Smoothed letter edges would add
        // shades between, so a set of clear and one colour proves the letters sharp.
        const Pixels part = pictureOf(*stage).cropped(area);
        return {part.data().begin(), part.data().end()};
    }

    support::TestRun run;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Size{200, 200});
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    StageInput& input = stage->input();
};

TEST_F(Text, BreaksLinesAtSpacesAndOverlongWordsAnywhere) {
    field->setWordWrap(true);
    // This leaves room for five letters plus the margins.
    field->setWidth(5 * 6 + 4);
    const std::vector<std::tuple<const char*, int, int>> cases{
        {"", 1, 0},          {"ab cd", 1, 5},       {"ab cde", 2, 3},
        {"abcde   f", 2, 5}, {"abcdefghijk", 3, 5}, {"a\r\nb\rc\n", 4, 1},
        {"\xFF\xC3", 1, -1}};
    // A negative count skips the width, as for the broken UTF-8, which must simply stay on one
    // line.
    for (const auto& [text, lines, letters] : cases) {
        field->setText(text);
        EXPECT_EQ(field->numLines(), lines) << text;
        EXPECT_TRUE(letters < 0 || field->textWidth() == letters * 6) << text << ": " << field->textWidth();
    }
}

TEST_F(Text, SizesItsBoxAroundTheEdgeThatStays) {
    field->setDefaultTextFormat({.font = "system", .size = 8, .leading = -3});
    field->setText("abcd\nab");
    const std::vector<std::pair<TextField::AutoSize, double>> cases{
        {TextField::AutoSize::left, 0}, {TextField::AutoSize::center, 36}, {TextField::AutoSize::right, 72}};
    for (const auto& [autoSize, left] : cases) {
        field->setAutoSize(autoSize);
        // Four letters and the margins make 4 * 6 + 4 = 28, and two lines make 2 * 14 - 3 + 4 =
        // 29. The centre gives (100 - 28) / 2 = 36, so each mode starts from the full width of 100
        // and not from the box that the mode before has shrunk.
        EXPECT_THAT(field->bounds(), isNear({left, 0, 28, 29}));
    }
}

TEST_F(Text, KeepsTheFormatsOfRangesThroughEditsAndThePixelFontSharp) {
    field->setX(0.3);
    field->setText("MMMM");
    field->setTextFormat({.font = "system", .size = 8, .color = 0x0000FF}, 2, 4);
    // This removes one red and one blue letter, leaving a red and a blue one. The appended letter
    // is red again, so it takes the default format and not that of its neighbour.
    field->replaceText(1, 3, "");
    field->appendText("M");
    EXPECT_EQ(colorsIn({2, 0, 6, 20}), (std::set{0U, kRed}));
    EXPECT_EQ(colorsIn({8, 0, 6, 20}), (std::set{0U, kBlue}));
    EXPECT_EQ(colorsIn({14, 0, 80, 20}), (std::set{0U, kRed}));
}

TEST_F(Text, HasThreeFacesBesideThePixelFont) {
    std::set<double> widths;
    for (const TextFormat& format :
         {TextFormat{"HoboStd"}, TextFormat{"Arial"}, TextFormat{.bold = true}, TextFormat{"Other"}}) {
        field->setDefaultTextFormat(format);
        field->setText("Mirelop");
        widths.insert(field->textWidth());
    }
    // Four formats give three widths, so two of them share a face.
    EXPECT_EQ(widths.size(), 3U);
}

TEST_F(Text, CutsOverflowOffUnlessToldNotToAndCanShowItsEnd) {
    field->setWidth(20);
    field->setHeight(18);
    field->setText("MMMMMMMM\n\n.");
    EXPECT_LE(pictureOf(*stage).alphaBounds().right(), 20);
    field->setClipsText(false);
    EXPECT_GT(pictureOf(*stage).alphaBounds().right(), 45);
    EXPECT_GT(field->bounds().right(), 45);
    // Text that runs over widens the bounds but not the width that was set.
    EXPECT_EQ(field->width(), 20);
    field->setClipsText(true);
    field->scrollToEnd();
    // The box holds one line, so at the end of the text just the dot is left to see.
    EXPECT_THAT(pictureOf(*stage).alphaBounds().width, testing::AllOf(testing::Gt(0), testing::Lt(4)));
}

TEST_F(Text, IsEditedByWholeCharactersAtTheCaret) {
    std::vector<std::string> heard;
    for (const auto type : {TextField::kFocusIn, TextField::kChange, TextField::kFocusOut}) {
        field->addEventListener(type,
                                [&](Event& event) { heard.push_back(event.type() + " " + field->text()); });
    }
    field->setEditable(true);
    field->setText("abcd");
    // Past the margin of 2 and one letter of 6, this puts the caret after the a.
    click({2 + 6 + 1, 8});
    // The line break is dropped from the typed text, and Enter changes nothing either.
    input.typeText("é\n");
    input.pressKey(key::kEnter);
    input.pressKey(key::kLeft);
    // The caret stands before the é, which goes as one character although it takes two bytes.
    input.pressKey(key::kDelete);
    // This selects bcd, which the next typed letter replaces.
    input.pressKey(key::kEnd, 0, {.shift = true});
    input.typeText("ü");
    input.pressKey(key::kBackspace);
    // At the end of the text there is nothing to delete, so no change is reported.
    input.pressKey(key::kDelete);
    click({150, 150});
    input.typeText("x");
    EXPECT_THAT(heard, testing::ElementsAre("focusIn abcd", "change aébcd", "change abcd", "change aü",
                                            "change a", "focusOut a"));
}

TEST_F(Text, LetsAFocusListenerEmptyOrDestroyTheField) {
    field->setEditable(true);
    field->setText("Your name");
    // The text vanishes while the click is still being handled, so a caret position taken from the
    // old text must not outlive it.
    field->addEventListener(TextField::kFocusIn, [&] { field->setText(""); });
    click({40, 8});
    input.typeText("Eve");
    EXPECT_EQ(field->text(), "Eve");

    // The field loses its last owner inside its own change event. Afterwards the stage must hold
    // no focus, and a further key must not reach the destroyed field.
    field->addEventListener(TextField::kChange, [&] { std::exchange(field, nullptr)->removeFromParent(); });
    input.typeText("!");
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_TRUE(input.pressKey(key::kBackspace));
}

}  // namespace
}  // namespace platform::classic
