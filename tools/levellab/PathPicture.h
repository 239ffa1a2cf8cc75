#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levellab/Attempt.h"
#include "platform/classic/Pixels.h"
#include "platform/classic/Sprite.h"

namespace levellab {

/// Watches an attempt and pictures it: the level as it begins, under the paths of the eye and the cogwheels
/// and the player's gestures, and below that a strip of stills.
class PathPicture {
public:
    /// The stills are spread over `frameCount` frames.
    PathPicture(const Solution& solution, int frameCount);

    void watch(const Outcome& outcome);
    void save(const std::string& path) const;

private:
    void drawGestures(const Solution& solution);
    void extendPath(const void* owner, platform::Point position, std::uint32_t color);
    void label(const std::string& text, platform::Point position, std::uint32_t color);

    int _frameCount;
    std::shared_ptr<platform::classic::Sprite> _marks = std::make_shared<platform::classic::Sprite>();
    std::map<const void*, platform::Point> _pathEnds;
    platform::Point _lastLabelled;
    platform::classic::Pixels _level;
    std::vector<platform::classic::Pixels> _stills;
};

}  // namespace levellab
