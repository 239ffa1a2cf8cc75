/*
 * Keeps baked pictures in two lists, those of the build before and those of the build under way. A
 * lookup searches the current list, then moves a match over from the older one, and bakes only
 * when both miss. Lookups belong between the begin and end of a build, because the end drops
 * whatever was not moved over.
 */
#include "game/LevelPictures.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "game/Scene.h"
#include "platform/classic/MovieClip.h"
#include "zelkova/ZelAnimation.h"
#include "zelkova/utils/PerRun.h"

namespace game {
namespace {

constexpr const char* kPictureName = "levelPicture";

struct Baked {
    std::weak_ptr<const platform::EventDispatcher> clip;
    /// Of the clip as it was baked: the bake itself may step its nested clips on.
    std::uint64_t stamp;
    std::shared_ptr<ZelAnimation> picture;

    // Once the clip is gone its weak pointer locks to null, so a new clip at the same address is
    // not mistaken for it.
    bool shows(const platform::classic::MovieClip& other) const {
        return clip.lock().get() == &other && stamp == other.pictureStamp();
    }
};

struct Pictures {
    std::vector<Baked> ofLastBuild;
    std::vector<Baked> ofThisBuild;
};

zelkova::PerRun<Pictures> pictures;

}  // namespace

void LevelPictures::beginBuild() {
    Pictures& all = pictures.get();
    // Appends instead of replacing, so pictures left over from a build that never reached its end
    // can still be taken.
    std::ranges::move(all.ofThisBuild, std::back_inserter(all.ofLastBuild));
    all.ofThisBuild.clear();
}

void LevelPictures::endBuild() {
    pictures.get().ofLastBuild.clear();
}

std::shared_ptr<ZelAnimation> LevelPictures::of(platform::classic::MovieClip& clip) {
    Pictures& all = pictures.get();
    const auto shows = [&](const Baked& baked) { return baked.shows(clip); };
    // A pin that holds two balks is made twice.
    if (const auto taken = std::ranges::find_if(all.ofThisBuild, shows); taken != all.ofThisBuild.end())
        return taken->picture;
    const auto kept = std::ranges::find_if(all.ofLastBuild, shows);
    if (kept != all.ofLastBuild.end()) {
        // The push goes into the other vector, so `kept` stays valid for the erase.
        all.ofThisBuild.push_back(std::move(*kept));
        all.ofLastBuild.erase(kept);
        return all.ofThisBuild.back().picture;
    }
    const std::uint64_t stamp = clip.pictureStamp();
    auto picture = scene::bake(clip);
    picture->name = kPictureName;
    all.ofThisBuild.push_back({clip.weak_from_this(), stamp, picture});
    return picture;
}

}  // namespace game
