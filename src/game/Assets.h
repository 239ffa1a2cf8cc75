#pragma once

#include "platform/runtime/EmbeddedFile.h"

namespace game {

/// The files that the build puts into the module: "art/...", "levels/...", "sounds/<id>.ogg" and
/// "backgrounds/<name>.png".
platform::EmbeddedFiles assets();

}  // namespace game
