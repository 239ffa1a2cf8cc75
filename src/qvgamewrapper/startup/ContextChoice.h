#pragma once

#include <memory>

namespace qvgamewrapper {

class AppContext;

/// The context that the setting "ctx" names. "desktop" also gives the window the size "wid" by "hei".
std::shared_ptr<AppContext> contextFromSettings();

}  // namespace qvgamewrapper
