#pragma once

#include <memory>
#include <string>

#include "platform/classic/Stage.h"
#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/startup/OutsideServices.h"

namespace qvgamewrapper {

class AppContext;

/// What start-up settled: the current platform context, the services that the settings switched on and the
/// stage as it was measured. The root owns it; the controllers, the game host and the pages that they make
/// are handed it, or the part of it that they need.
struct Startup {
    bool isLandscape() const { return orientation == "landscape"; }
    /// The share of the context's vertical offset that pages leave out at their top and bottom.
    int pageOffset() const;

    /// Held here alone. A controller's context switch replaces it, so its users read it each time they act
    /// and keep no copy, neither of it nor of its URL handler.
    std::shared_ptr<AppContext> context;
    OutsideServices services;
    /// The stage as it was before any scaling setting applied: the container's design size.
    platform::Rect originalScreenRect;
    /// "landscape" or "portrait"; "unknown" until the stage has been measured.
    std::string orientation = "unknown";
    std::string renderMode = "cpu";
    classic::StageOrientation initialOrientation = classic::StageOrientation::upright;
    /// The content is stretched to the stage. Set by "stg", or by a load onto a stage of another size.
    bool useExactScale = false;
};

}  // namespace qvgamewrapper
