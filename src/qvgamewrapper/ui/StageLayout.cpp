/*
 * Works out how content fits the stage: the size test tells the fixed-size tablet from other
 * stages, forcedScale gives stretch factors, and placeOnFixedSizeStage moves content that keeps
 * its size. The last one also writes to the shared context, and Startup::pageOffset reads that
 * value later.
 */
#include "qvgamewrapper/ui/StageLayout.h"

#include "platform/runtime/Text.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/startup/Startup.h"

namespace qvgamewrapper {
namespace {

constexpr int kLongSide = 1024;
constexpr int kShortSide = 600;
constexpr int kMaxSystemBarHeight = 20;

}  // namespace

platform::Rect wholeStage(const classic::Stage& stage) {
    return {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

bool isFixedSizeStage(const classic::Stage& stage) {
    // The width must match exactly, while the height may fall short by up to 20: 1024 by 580
    // passes, 1024 by 579 and 1024 by 601 do not. Upright, heights from 1004 to 1024 pass.
    const auto matches = [size = stage.stageSize()](int width, int height) {
        return size.width == width && size.height <= height && size.height >= height - kMaxSystemBarHeight;
    };
    return matches(kLongSide, kShortSide) || matches(kShortSide, kLongSide);
}

platform::Point forcedScale(const classic::Stage& stage, bool isLandscape) {
    // A missing "stg" also differs from this text and gives 1 by 1.
    if (ALSettings::getSetting("stg") != "noScaleForced") return {1, 1};
    const platform::Rect area = wholeStage(stage);
    // The axes scale separately, so proportions can change: a stage of 1280 by 800 gives 1.25
    // across and about 1.33 down.
    if (isLandscape) return {area.width / kLongSide, area.height / kShortSide};
    return {area.width / kShortSide, area.height / kLongSide};
}

void placeOnFixedSizeStage(classic::DisplayObject& content, const classic::Stage& stage,
                           const Startup& startup, bool centresVertically) {
    const platform::Rect& original = startup.originalScreenRect;
    // With a stage 600 high and content 560 high, 40 is spare: centred content starts at 20,
    // bottom-aligned content at 40.
    const double spareHeight = stage.stageHeight() - original.height;
    content.setPosition(
        {(stage.stageWidth() - original.width) / 2, centresVertically ? spareHeight / 2 : spareHeight});
    // The startup is const here, but the context it points to is not, so the offset can be stored
    // for the pages made later.
    startup.context->yOffset = platform::toInt32(content.y());
    textDebug("Y offset to center content:" + platform::numberToText(content.y()));
}

}  // namespace qvgamewrapper
