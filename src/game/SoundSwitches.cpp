/*
 * Derives the sound manager's two switches from the player's choices and a set of mute bits: a
 * kind of sound is on only if it is chosen and no bit is set.
 */
#include "game/SoundSwitches.h"

#include "zelkova/ZelG.h"
#include "zelkova/ZelSoundManager.h"

namespace game {

using zelkova::ZelG;
using zelkova::ZelSoundManager;

void SoundSwitches::toggleMusic() {
    _mus = !_mus;
    setSwitches();
}

void SoundSwitches::toggleSound() {
    _son = !_son;
    setSwitches();
}

void SoundSwitches::begin(Mute reason) {
    // Each reason is one bit, so beginning it twice counts once. Pause and quit together make 5;
    // ending the pause leaves 4, still mute.
    _mutes |= static_cast<unsigned>(reason);
    setSwitches();
    // There may be no next frame to carry the change to what is playing.
    ZelG::sounds->update();
}

void SoundSwitches::end(Mute reason) {
    _mutes &= ~static_cast<unsigned>(reason);
    setSwitches();
    ZelG::sounds->update();
}

zelkova::PerRunValues SoundSwitches::_perRun(_mus, _son, _mutes);

void SoundSwitches::dispose() {
    _perRun.restore();
    // Restoring changes only the values here, so the manager's switches must be derived again.
    setSwitches();
}

void SoundSwitches::setSwitches() {
    ZelSoundManager::isMusicEnabled = _mus && _mutes == 0;
    ZelSoundManager::isSoundEnabled = _son && _mutes == 0;
}

}  // namespace game
