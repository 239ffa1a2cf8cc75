#pragma once

#include <memory>

#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/gameservices/IGameServicesAPI.h"

namespace qvgamewrapper {

/// The back end that the settings "agc", "zap" and "gsv" choose, in that order, ready for use.
std::unique_ptr<IGameServicesAPI> chooseGameService(classic::Stage& stage);

}  // namespace qvgamewrapper
