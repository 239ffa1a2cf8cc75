#pragma once

#include "platform/runtime/Geometry.h"
#include "qvgamewrapper/Classic.h"

namespace qvgamewrapper {

struct Startup;

platform::Rect wholeStage(const classic::Stage& stage);

/// Whether the stage is that of the 1024 by 600 tablet, upright or not, less at most its system bar. There
/// content keeps its size; on any other stage it is stretched.
bool isFixedSizeStage(const classic::Stage& stage);

/// Under "stg" = "noScaleForced", the factors from a design of 1024 by 600, turned as the stage was at
/// start-up, to the stage; else 1 by 1.
platform::Point forcedScale(const classic::Stage& stage, bool isLandscape);

/// Moves content of the start-up size to the middle of the stage, or against its bottom edge, and notes the
/// vertical offset in the current context.
void placeOnFixedSizeStage(classic::DisplayObject& content, const classic::Stage& stage,
                           const Startup& startup, bool centresVertically);

}  // namespace qvgamewrapper
