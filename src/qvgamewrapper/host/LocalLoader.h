#pragma once

#include <string>

#include "platform/modules/Loader.h"

namespace qvgamewrapper {

/// Loads a game from a local file's bytes into a code domain of its own. It never fetches code from the web.
class LocalLoader final : public platform::Loader {
public:
    LocalLoader() : Loader(Content::code) {}

    void load(const std::string& address) { Loader::load({address, platform::Reach::files}); }
};

}  // namespace qvgamewrapper
