/*
 * Passes the game's sound requests to the sound manager by id.
 */
#include "game/Sounds.h"

#include "platform/runtime/Runtime.h"
#include "zelkova/ZelG.h"
#include "zelkova/ZelSoundManager.h"

namespace game::sounds {

using zelkova::ZelG;

void play(const std::string& id) {
    ZelG::sounds->play(id);
}

void playAny(const std::string& stem, int variants) {
    // With 3 variants a random 0.7 gives 2.1, cut to 2, and so picks number 3.
    play(stem + std::to_string(1 + static_cast<int>(platform::random() * variants)));
}

void startMusic(const std::string& id) {
    ZelG::sounds->play(id, nullptr, true, kForever);
}

void stop(const std::string& id) {
    ZelG::sounds->stop(id);
}

void returnToMenuMusic() {
    startMusic(kMenuMusic);
    stop(kGameMusic);
}

}  // namespace game::sounds
