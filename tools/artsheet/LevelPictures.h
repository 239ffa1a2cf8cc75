#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/SymbolLibrary.h"

namespace artsheet {

/// Draws level layouts as a 16:9 screen shows them, with the edges of the design area marked.
class LevelPictures {
public:
    static constexpr std::string_view kSymbol = "Levels";

    /// The worlds' backgrounds are looked for in the folders.
    LevelPictures(const platform::classic::SymbolLibrary& library, std::vector<std::string> folders,
                  double scale);

    int count() const { return _levels->totalFrames(); }
    platform::classic::Pixels draw(int level);

private:
    const platform::classic::Pixels& background(int level);

    std::shared_ptr<platform::classic::MovieClip> _levels;
    std::vector<std::string> _folders;
    double _scale;
    std::map<std::string, platform::classic::Pixels> _backgrounds;
};

}  // namespace artsheet
