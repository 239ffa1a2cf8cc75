/*
 * Checks SVG drawings placed through a symbol library, mostly by comparing pixels. One group of
 * tests paints a drawing and holds it against the picture that pictures::renderSvg makes of the
 * same text, with a tolerance for smoothed edges. Others check named elements, animated placing
 * and the messages for refused input. The last two use a drawing cut into slices, whose middle
 * repeats as the size grows.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "Art.h"
#include "pictures/Pictures.h"
#include "support/Folders.h"

namespace platform::classic {
namespace {

// The text in how follows the file name directly, so it must begin with a space for attributes or
// with # for the id of an element. The drawing becomes child 0 of the clip.
std::shared_ptr<MovieClip> place(const std::string& svg, const std::string& how = {}) {
    return libraryOf("symbol A\n  place a.svg" + how, svg).create("A");
}

// A green frame around a blue field that has one red stripe to a tile, with grass above it.
const std::string kGround = svgOf(R"(
    <rect y="-5" width="50" height="45" fill="#0f0"/>
    <rect x="10" y="10" width="30" height="20" fill="#00f"/>
    <rect x="14" y="10" width="12" height="20" fill="#f00"/>)",
                                  "data-box='0 0 50 40' data-slices='10 10 40 30'");

TEST(Drawing, LooksAsLibrsvgDrawsIt) {
    // Each case packs several forms into one picture. In the paths, l5.5.5 means 5.5 and .5, and
    // the arc flags in 0 01 30 0 are run together. That arc has radius 5 but spans 30, so SVG
    // enlarges the radius to 15.
    const std::vector<std::string> cases{
        "<path d='m10 10 20-5h20v10l5.5.5c10 0 20 10 20 20s-10 20-20 20q-10 20-20 0t-20 0z m5 20 9 0 0 9z'/>",
        "<path d='M20 50A20 10 30 1 0 50 50a5 5 0 01 30 0A30 30 0 0 0 60 90 12 12 0 1 1 40 90Z' "
        "fill-rule='evenodd'/>",
        "<g fill='none' stroke='#36c' stroke-width='6'><polyline points='10,40 30,10 50,40'/><line x1='5' "
        "y1='90' x2='40' "
        "y2='60' stroke-linecap='square'/><polygon points='60 10 90 10 75 40' stroke-linejoin='bevel'/>"
        "<circle cx='70' cy='70' r='20' stroke-dasharray='9 4' stroke-dashoffset='3'/></g>",
        "<g transform='translate(50 10) rotate(20 5 5)skewX(10), scale(1.5,.8)' color='#a0f' style='fill: "
        "currentColor'>"
        "<rect width='30' height='50' rx='8' ry='14' stroke='black' stroke-width='4' opacity='.5'/>"
        "<ellipse cx='-10' cy='60' rx='15' ry='8' fill-opacity='.4' transform='matrix(1 .2 0 1 3 0)'/></g>",
        "<linearGradient id='a' y2='1'><stop stop-color='#f00'/><stop offset='80%' stop-color='#00f' "
        "stop-opacity='.3'/>"
        "</linearGradient><radialGradient id='b' href='#a' gradientUnits='userSpaceOnUse' cx='50' cy='75' "
        "r='15' fx='45' "
        "spreadMethod='reflect' gradientTransform='skewX(5)'/><rect x='10' y='5' width='80' height='40' "
        "fill='url(#a)'/>"
        "<rect y='50' width='100' height='50' fill='url(#b)' opacity='.8'/>",
        "<defs><circle id='c' r='25'/></defs><clipPath id='k' transform='scale(1 .8)'><use href='#c' "
        "x='10'/></clipPath>"
        "<g transform='translate(40 40)' clip-path='url(#k)' opacity='.7'><use href='#c' fill='#0a0'/>"
        "<use href='#c' x='20' y='15' fill='#fa0'/><circle r='9' display='none'/></g>"};
    for (const std::string& content : cases) {
        const auto clip = place(svgOf(content));
        const Pixels reference = pictures::renderSvg("a.svg", svgOf(content), 2);
        EXPECT_EQ(countDifferent(pictureOf(*clip, Matrix::scaling(2, 2), {200, 200}), reference, 80), 0)
            << content;
        const PixelRect ink = PixelRect::around(clip->bounds(Matrix::scaling(2, 2)));
        // The union equals the ink just when the reference lies within it, so the bounds may be
        // too large but must not cut anything off.
        EXPECT_EQ(ink.united(reference.alphaBounds()), ink) << content;
    }
}

TEST(Drawing, EveryOneOfTheGameLooksAsLibrsvgDrawsIt) {
    int count = 0;
    for (const std::filesystem::path& path :
         std::filesystem::recursive_directory_iterator(support::sourceFolder() + "/assets/art")) {
        // Drawings directly inside a folder named backgrounds are not compared.
        if (path.extension() != ".svg" || path.parent_path().filename() == "backgrounds") continue;
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        Point corner;
        // The 9 skips viewBox= and the quote after it, so each drawing must state its view box
        // there. Its first two numbers are the corner that the reference picture starts from, and
        // the translation below moves our picture to the same origin.
        std::istringstream(text.str().substr(text.str().find("viewBox=") + 9)) >> corner.x >> corner.y;

        const Pixels reference = pictures::renderSvg(path, text.str());
        const Pixels ours = pictureOf(*place(text.str()), Matrix::translation(-corner.x, -corner.y),
                                      {reference.width(), reference.height()});
        // One pixel in 200 may differ by more than 64 in some channel, which is 50 pixels for a
        // picture of 100 by 100.
        EXPECT_LE(countDifferent(ours, reference, 64), reference.width() * reference.height() / 200) << path;
        ++count;
    }
    // Without this the test would pass on a folder that holds no drawings.
    EXPECT_GT(count, 0);
}

TEST(Drawing, ShowsANamedElementWhereItLiesWithTheBoundsOfItsInk) {
    const std::string svg = svgOf(R"svg(
        <g transform="translate(30 40)" fill="#f00" display="none">
          <g id="part" stroke="#000" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">
            <path d="M0 0 Q10 -20 20 0 Z"/><rect width="90" height="90" display="none"/>
          </g>
          <rect width="60" height="60"/>
        </g>)svg");
    // The curve peaks halfway to its control point, at -10. With 1 of stroke around it the ink
    // spans -1..21 by -11..1, and the group's shift by 30, 40 makes that 29..51 by 29..41. The
    // hidden rectangle adds nothing.
    EXPECT_THAT(place(svg, "#part")->bounds(), isNear({29, 29, 22, 12}));
    // Asked for by name, the part shows although the group around it is hidden, and it still takes
    // its fill and position from that group.
    EXPECT_EQ(pictureOf(*place(svg, "#part")).pixel(40, 36), kRed);
    EXPECT_TRUE(place(svg)->bounds().isEmpty());
}

TEST(Drawing, LooksTheSameInAnAnimation) {
    const std::string svg =
        svgOf("<circle cx='30' cy='9' r='20' fill='#f80' fill-opacity='.6' stroke='#204' stroke-width='3'/>");
    const std::string how = " x=20.3 y=10 rotation=33 scaleX=1.3 scaleY=0.7";
    // The key on frame 9 makes the placing move, but the clip is painted as created, where it must
    // match the still one.
    const auto animated =
        libraryOf("symbol A frames=9\n  place a.svg" + how + "\n    key 9 x=0", svg).create("A");
    // The second view mirrors the drawing as well as enlarging it.
    for (const Matrix& view : {Matrix{}, Matrix{-2.25, 0, 0, 2.25, 120, -40}}) {
        EXPECT_EQ(countDifferent(pictureOf(*animated, view), pictureOf(*place(svg, how), view), 80), 0);
    }
}

TEST(Drawing, RefusesWhatItCannotDrawOrLiesOutsideTheFile) {
    std::string bomb = "<g id='0'><circle r='1'/></g>";
    for (int step = 1; step < 10; ++step) {
        bomb += "<g id='" + std::to_string(step) + "'>";
        // Each group uses the one before it ten times, so group 1 draws 10 circles, group 2 draws
        // 100 and group 9 draws a thousand million, all from 90 short elements. The limit must
        // therefore act on what is drawn and not on the length of the text.
        for (int copy = 0; copy < 10; ++copy) bomb += "<use href='#" + std::to_string(step - 1) + "'/>";
        bomb += "</g>";
    }
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<g>", "Start-end tags mismatch"},
        {"<image href='file:///etc/passwd'/>", "a drawing cannot have <image>"},
        {"<use href='http://127.0.0.1/b.svg#c'/>", "'http://127.0.0.1/b.svg#c' names nothing in this file"},
        {"<g filter='url(#f)'/>", "a drawing cannot have a filter"},
        {"<path d='M0 0 L1e99 0'/>", "'1e99 0' is not a number"},
        {"<path d='M0 0 Z 5 5'/>", "'5 5' is not a path command"},
        {"<circle r='1' fill='#12'/>", "'#12' is not a colour"},
        {"<g id='g'><use href='#g'/></g>", "elements are nested too deeply"},
        {bomb, "the drawings are too large"}};
    for (const auto& [content, message] : cases) {
        EXPECT_THAT([&text = content] { place(svgOf(text)); }, failsWith("art/a.svg:2: " + message));
    }
}

TEST(SlicedDrawing, RepeatsItsMiddleAWholeNumberOfTimes) {
    // The slices leave 10 at either side, and a tile of the middle is 30 wide with one stripe.
    // Width 62 leaves 42, or 1.4 tiles, and shows one; 68 leaves 48, or 1.6, and shows two; 170
    // leaves 150 and shows five. A middle of 3 shows no stripe, while one of 8 does.
    const std::vector<std::pair<int, int>> widthsAndStripes{{12, 0}, {23, 0}, {28, 1}, {50, 1},
                                                            {62, 1}, {68, 2}, {170, 5}};
    for (const auto& [width, stripes] : widthsAndStripes) {
        const auto clip = place(kGround, " size=" + std::to_string(width) + "x60");
        EXPECT_EQ(clip->getChildAt(0)->height(), 60);
        // The box is centred on the origin, so its 60 run from -30 to 30. The grass rises 5 above
        // that and counts in the bounds, though not in the height checked before.
        EXPECT_THAT(clip->bounds(), isNear({-width / 2.0, -35, 1.0 * width, 65}));
        const Pixels picture = pictureOf(*clip, Matrix::translation(100, 50), {200, 100});
        int count = 0;
        // A stripe is counted at its left edge, where red follows another colour, so its width
        // does not matter.
        for (int x = 0; x < 200; ++x)
            count += picture.pixel(x, 50) == kRed && picture.pixel(x - 1, 50) != kRed;
        EXPECT_EQ(count, stripes) << width;
    }
}

TEST(SlicedDrawing, ShowsNoSeamAtAnyScaleOrAngle) {
    const auto clip =
        libraryOf("symbol Skin\n  place a.svg\nsymbol A\n  place Skin size=147.3x83.1", kGround).create("A");
    // The size must reach the slices inside Skin and not turn into a scale, which would stretch
    // the borders too.
    EXPECT_EQ(clip->getChildAt(0)->scaleX(), 1);
    for (const double scale : {0.61, 1.0, 1.37, 2.25}) {
        for (const double angle : {0.0, 0.4}) {
            const Matrix view = Matrix::scaling(scale, scale * 0.83)
                                    .then(Matrix::rotation(angle))
                                    .then(Matrix::translation(200.3, 150.6));
            const Pixels picture = pictureOf(*clip, view, {400, 300});
            int gaps = 0;
            for (int index = 0; index < 400 * 300; ++index) {
                const int x = index % 400;
                const int y = index / 400;
                // Each pixel's centre is taken back into the clip's own coordinates. The rectangle
                // stays about 3.6 inside the edges of the 147.3 by 83.1 box, at least 1.8 pixels
                // at the smallest scale, so the smoothed outline is not mistaken for a gap.
                const bool isInside =
                    Rect{-70, -38, 140, 76}.contains(view.inverted().apply(Point{x + 0.5, y + 0.5}));
                gaps += isInside && picture.pixel(x, y) >> 24 != 0xFF;
            }
            EXPECT_EQ(gaps, 0) << scale << " at " << angle;
        }
    }
}

}  // namespace
}  // namespace platform::classic
