#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/SymbolLibrary.h"

/// Pictures are made ahead of time, so unlike drawings they may use all of SVG but text.
namespace pictures {

/// At the size that the document declares, times `scale`. Throws std::runtime_error, naming `path`.
platform::classic::Pixels renderSvg(const std::string& path, std::string_view svg, double scale = 1);
platform::classic::Pixels renderSvgFile(const std::string& path, double scale = 1);

/// A library whose timelines may also place the pictures in a folder named "backgrounds".
platform::classic::SymbolLibrary readLibrary(const std::vector<std::string>& folders);

/// Moves a clip on as the game's bake does: to its next frame, and every clip in it by one frame.
void stepFrame(platform::classic::MovieClip& clip);

}  // namespace pictures
