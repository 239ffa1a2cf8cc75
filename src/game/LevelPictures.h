#pragma once

#include <memory>

namespace platform::classic {
class MovieClip;
}

namespace zelkova {
class ZelAnimation;
}

namespace game {

/// The pictures that a level bakes from the clips of its layout: its ground, props and pins. Each build
/// takes those of the build before whose clips have not changed since, so a restart bakes none again.
class LevelPictures {
public:
    /// What the last build baked and this one has not taken goes when it ends.
    static void beginBuild();
    static void endBuild();

    /// Named, so that the actors that show it leave its textures alone: they go once no build wants them.
    static std::shared_ptr<zelkova::ZelAnimation> of(platform::classic::MovieClip& clip);
};

}  // namespace game
