/*
 * Builds symbol libraries from small timelines written as text and checks the clips they give:
 * positions per frame, layer order, bounds, drawn pixels and error messages. Most tests go through
 * create(), which compiles a timeline with the shared drawing and instantiates symbol A, then step
 * it with throughFrames() and look up layers with child(). The last two tests load a library from
 * artwork bytes that are then overwritten or already damaged.
 */
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Art.h"
#include "platform/classic/Stage.h"
#include "platform/classic/TextField.h"

namespace platform::classic {
namespace {

using testing::ElementsAre;

// The box is centred on the origin, so a layer's position is its middle. The big square starts at
// the origin and is not displayed by itself, yet a layer that places it by id draws it.
const std::string kShapes = svgOf(R"(
    <rect id="box" x="-3.5" y="-1.5" width="7" height="3" fill="#f00"/>
    <rect id="big" width="40" height="40" fill="#00f" display="none"/>)");

std::shared_ptr<MovieClip> create(const std::string& timeline) {
    return libraryOf(timeline, kShapes).create("A");
}

MovieClip& child(const Sprite& parent, std::string_view name) {
    return dynamic_cast<MovieClip&>(*parent.getChildByName(name));
}

// Visits frames 1 to totalFrames() in order and collects what read returns on each. The clip is
// left on its last frame, which later steps of a test build on.
template <class Read>
auto throughFrames(MovieClip& clip, const Read& read) {
    std::vector<decltype(read())> values;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        values.push_back(read());
    }
    return values;
}

TEST(Timeline, MovesEachPropertyFromTheLastKeyThatNamesIt) {
    const auto clip = create(R"(
symbol A frames=6  # a comment
  group name=g x=10
    key 3 y=8 ease=hold
    key 5 x=50 ease=linear
    place a.svg#box name=late from=3
      key 5 alpha=0 ease=in
)");
    MovieClip& group = child(*clip, "g");
    // Key 3 does not name x, so x runs evenly from 10 on frame 1 to 50 on frame 5, past that key.
    EXPECT_THAT(throughFrames(*clip, [&] { return group.x(); }), ElementsAre(10, 20, 30, 40, 50, 50));
    EXPECT_THAT(throughFrames(*clip, [&] { return group.y(); }), ElementsAre(0, 0, 8, 8, 8, 8));
    // The -1 marks frames before the layer exists. Its keys count the symbol's frames, not its
    // own: alpha goes from 1 on frame 3 to 0 on frame 5, and halfway the ease has covered 0.5 *
    // 0.5 = 0.25, leaving 0.75.
    EXPECT_THAT(
        throughFrames(*clip, [&] { return group.numChildren() > 0 ? child(group, "late").alpha() : -1; }),
        ElementsAre(-1, -1, 1, 0.75, 0, 0));
}

TEST(Timeline, EasesWithoutJumps) {
    for (const std::string ease :
         {"inOut", "linear", "in", "out", "inBack", "outBack", "outElastic", "outBounce"}) {
        const auto clip = create("symbol A frames=201\n  group name=g\n    key 201 x=100 ease=" + ease);
        const auto xs = throughFrames(*clip, [&] { return child(*clip, "g").x(); });
        for (std::size_t index = 1; index < xs.size(); ++index)
            EXPECT_NEAR(xs[index], xs[index - 1], 9) << ease;
        EXPECT_EQ(*std::max_element(xs.begin(), xs.end()) > 101, ease == "outBack" || ease == "outElastic")
            << ease;
    }
}

TEST(Timeline, TurnsAndLeansALayerAboutItsPivot) {
    // The pivot stays where the unturned layer has it, at 5 + 40 = 45 and 40. The square reaches
    // 20 up and left of it after scaling, and the quarter turn swings that to the right: 45 to 65
    // across, 20 to 40 down.
    EXPECT_THAT(create("symbol A\n  place a.svg#big x=5 pivot=40,40 rotation=90 scale=0.5")->bounds(),
                isNear({45, 20, 20, 20}));
    // The bottom edge holds the pivot and stays; the top edge, 40 above, shifts right by 40 *
    // tan(45 degrees) = 40, which widens the bounds to 80.
    const auto leaning = create("symbol A\n  place a.svg#big pivot=0,40 skew=45");
    EXPECT_THAT(leaning->bounds(), isNear({0, 0, 80, 40}));
    EXPECT_EQ(pictureOf(*leaning).pixel(70, 3), kBlue);
}

TEST(Timeline, KeepsLayersInOrderAsTheyComeGoAndChange) {
    const auto clip = create(R"(
symbol B
symbol A frames=3
  place a.svg#box name=x from=2
  place a.svg#box name=y
    key 3 show=B
  place a.svg#box name=z to=2
)");
    const auto names = [&] {
        std::string all;
        for (const auto& layer : clip->children()) all += layer->name();
        return all + " " + child(*clip, "y").symbolName();
    };
    EXPECT_THAT(throughFrames(*clip, names), ElementsAre("yz MovieClip", "xyz MovieClip", "xy B"));
    // throughFrames() left the clip on frame 3, so this wraps to frame 1 and must also undo the
    // change of y to B.
    clip->nextFrame();
    EXPECT_EQ(names(), "yz MovieClip");
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(Timeline, PlaysNestedClipsOnTheStageUnlessHeldOrStopped) {
    const auto clip =
        create("symbol B frames=3\nsymbol A frames=9\n  place B name=free\n  place B name=held frame=2");
    const auto stage = std::make_shared<Stage>(Size{10, 10});
    stage->addChild(clip);
    clip->stop();
    // Five steps take the free clip through 2, 3, 1, 2 and 3, as its parent's stop() does not
    // reach it. The layer with frame=2 ignores even its own nextFrame().
    for (int frame = 0; frame < 5; ++frame) stage->advanceFrame();
    child(*clip, "held").nextFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(child(*clip, "free").currentFrame(), 3);
    EXPECT_EQ(child(*clip, "held").currentFrame(), 2);
}

TEST(Timeline, StartsFromAnotherSymbolsLayersWithoutItsKeys) {
    const auto clip = create(R"(
symbol A frames=2 like=Rig
  animate arm y=3
    key 2 y=7
  group name=extra
symbol Rig frames=2
  group name=body
    place a.svg#box name=arm x=4
      key 2 x=99
)");
    const MovieClip& arm = child(child(*clip, "body"), "arm");
    const auto armPosition = [&] { return Point{arm.x(), arm.y()}; };
    EXPECT_THAT(throughFrames(*clip, armPosition), ElementsAre(Point{4, 3}, Point{4, 7}));
    EXPECT_EQ(clip->getChildAt(1)->name(), "extra");
}

TEST(Timeline, PlacesAPrefabsLayersWithTheirExactSizeAndAngle) {
    const auto clip = create(R"(
symbol Box
  place a.svg#box
prefab ground
  place Box name=Platform
  place Box name=beside x=10
symbol A
  place ground x=100.5 y=400 rotation=270 size=333.3x150
)");
    MovieClip& platform = child(*clip, "Platform");
    EXPECT_EQ(platform.rotation(), 270);
    platform.setRotation(0);
    EXPECT_EQ((Rect{platform.x(), platform.y(), platform.width(), platform.height()}),
              (Rect{100.5, 400, 333.3, 150}));
    // In the prefab this layer lies 10 to the right; the turn by 270 degrees makes that 10
    // upwards, 400 - 10 = 390. The given size does not stretch the distance.
    EXPECT_NEAR(child(*clip, "beside").y(), 390, 1e-9);
}

TEST(Timeline, ClipsALayerToASiblingThatIsNotDrawn) {
    const auto clip =
        create("symbol A frames=2\n  place a.svg#box name=m x=10.5 y=10.5\n  place a.svg#big clip=m to=1");
    // The box around 10.5,10.5 spans 7 to 14 and 9 to 12, so its edges fall on whole pixels and
    // the bounds can be compared exactly.
    EXPECT_EQ(pictureOf(*clip).alphaBounds(), (PixelRect{7, 9, 7, 3}));
    EXPECT_EQ(pictureOf(*clip).pixel(10, 10), kBlue);
    clip->nextFrame();
    EXPECT_TRUE(pictureOf(*clip).alphaBounds().isEmpty());
}

TEST(Timeline, SetsTexts) {
    const auto clip = create(R"(
symbol A
  text "a \"b\" #=\n" x=50 font=system fontSize=8 align=center
  text "" box=80x20 input=true
)");
    const auto& label = dynamic_cast<TextField&>(*clip->getChildAt(0));
    EXPECT_EQ(label.text(), "a \"b\" #=\n");
    EXPECT_THAT(label.bounds(label.matrix()), isNear({24, 0, 52, 32}));
    EXPECT_TRUE(dynamic_cast<TextField&>(*clip->getChildAt(1)).editable());
}

TEST(Timeline, NamesTheFileAndLineOfWhatIsMalformed) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"place B", "1: expected 'symbol'"},
        {"symbol A\nsymbol A", "2: 'A' is already defined"},
        {"symbol A frames=0", "1: '0' is not a frame number"},
        {"symbol A\n   group", "2: lines are nested by two"},
        {"symbol A\n    group", "2: the line is indented too far"},
        {"symbol A\n  group x=left", "2: 'left' is not a number"},
        {"symbol A\n  group fontSize=3", "2: this layer has no property 'fontSize'"},
        {"symbol A\n  group size=0x5", "2: '0' is not a usable size"},
        {"symbol A\n  group\n    key 2 pivot=1,1", "3: a key of this layer cannot change 'pivot'"},
        {"symbol A\n  group\n    key 2 ease=wobble", "3: there is no ease"},
        {"symbol A\n  text \"open", "2: a quotation is not closed"},
        {"symbol A\n  place B", "2: there is no symbol 'B'"},
        {"symbol A\n  place ../../etc/b.svg", "2: there is no drawing"},
        {"symbol A\n  place a.svg#nose", "2: art/a.svg has no element 'nose'"},
        {"symbol A\n  animate arm", "2: there is no layer 'arm'"},
        {"symbol A\n  group name=m clip=m", "1: clip=m names a layer that is clipped itself"},
        {"symbol A\n  place B\nsymbol B like=A", "3: 'A' contains itself"}};
    for (const auto& [timeline, message] : cases) {
        EXPECT_THAT([&text = timeline] { create(text); }, failsWith("art/a.timeline:" + message)) << timeline;
    }
}

TEST(Timeline, RefusesSymbolsThatMultiplyWithoutBound) {
    for (const std::string kind : {"symbol", "prefab"}) {
        std::string timeline = kind + " S0\n  group\n";
        // Each symbol places the one before ten times, so S9 would unfold to 10^9 copies of S0
        // from about a hundred lines. Building the library must already fail, as nothing is
        // instantiated here.
        for (int step = 1; step < 10; ++step) {
            timeline += kind + " S" + std::to_string(step) + "\n";
            for (int copy = 0; copy < 10; ++copy) timeline += "  place S" + std::to_string(step - 1) + "\n";
        }
        EXPECT_THAT([&] { libraryOf(timeline, kShapes); }, failsWith("too large")) << kind;
    }
}

TEST(Artwork, CarriesALibraryWhoseInstancesOutliveItAndItsBytes) {
    std::string bytes = libraryOf("symbol root frames=2\n  place a.svg#big from=2", kShapes).toArtwork();
    const auto clip = SymbolLibrary::fromArtwork(bytes).create("root");
    // The square first appears on frame 2, so it is drawn only after the library is gone and its
    // bytes are overwritten.
    bytes.assign(bytes.size(), 'x');
    clip->nextFrame();
    EXPECT_EQ(pictureOf(*clip).pixel(20, 20), kBlue);
}

TEST(Artwork, IsRefusedAtOnceOrWorksHoweverItIsDamaged) {
    const std::string whole =
        libraryOf("symbol root frames=5\n  place a.svg#box size=9x9\n    key 5 show=a.svg x=30", kShapes)
            .toArtwork();
    for (std::size_t index = 0; index < whole.size(); ++index) {
        EXPECT_THROW(SymbolLibrary::fromArtwork(whole.substr(0, index)), ArtError) << index;
        std::shared_ptr<MovieClip> clip;
        try {
            clip = SymbolLibrary::fromArtwork(std::string(whole).replace(index, 1, "9")).create("root");
        } catch (const ArtError&) {
            continue;
        }
        // This stands outside the try on purpose: loading may refuse the changed bytes, but once a
        // clip exists, an ArtError while it plays or draws is a failure.
        EXPECT_NO_THROW(throughFrames(*clip, [&] { return pictureOf(*clip).width(); })) << index;
    }
}

}  // namespace
}  // namespace platform::classic
