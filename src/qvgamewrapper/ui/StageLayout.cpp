#include "qvgamewrapper/ui/StageLayout.h"

#include "platform/runtime/Text.h"
#include "qvgamewrapper/QVGameWrapper.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/settings/ALSettings.h"

namespace qvgamewrapper {
namespace {

constexpr int kLongSide = 1024;
constexpr int kShortSide = 600;
constexpr int kMaxSystemBarHeight = 20;

}  // namespace

bool isLandscape() {
    return QVGameWrapper::ORIENTATION() == "landscape";
}

platform::Rect wholeStage(const classic::Stage& stage) {
    return {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

bool isFixedSizeStage(const classic::Stage& stage) {
    const auto matches = [size = stage.stageSize()](int width, int height) {
        return size.width == width && size.height <= height && size.height >= height - kMaxSystemBarHeight;
    };
    return matches(kLongSide, kShortSide) || matches(kShortSide, kLongSide);
}

platform::Point forcedScale(const classic::Stage& stage) {
    if (ALSettings::getSetting("stg") != "noScaleForced") return {1, 1};
    const platform::Rect area = wholeStage(stage);
    if (isLandscape()) return {area.width / kLongSide, area.height / kShortSide};
    return {area.width / kShortSide, area.height / kLongSide};
}

void placeOnFixedSizeStage(classic::DisplayObject& content, const classic::Stage& stage,
                           bool centresVertically) {
    const platform::Rect& original = QVGameWrapper::originalScreenRect();
    const double spareHeight = stage.stageHeight() - original.height;
    content.setPosition(
        {(stage.stageWidth() - original.width) / 2, centresVertically ? spareHeight / 2 : spareHeight});
    QVGameWrapper::ctx().yOffset = platform::toInt32(content.y());
    textDebug("Y offset to center content:" + platform::numberToText(content.y()));
}

}  // namespace qvgamewrapper
