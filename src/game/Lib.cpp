/*
 * Ties each embedded sound to the short id by which the game plays it, and turns embedded PNG
 * backgrounds into cached animations stretched to the display. Both work through `ZelG`: its sound
 * manager must exist before the sounds are registered, and its width and height must be set before
 * a backdrop is cached, since the scale is worked out at that moment.
 */
#include "game/Lib.h"

#include <memory>
#include <utility>

#include "game/Assets.h"
#include "platform/classic/Pixels.h"
#include "zelkova/ZelAnimation.h"
#include "zelkova/ZelG.h"
#include "zelkova/ZelSoundManager.h"

namespace game {
namespace {

using zelkova::ZelAnimation;
using zelkova::ZelG;

/// An id that contains "Music" follows the music switch; all others follow the sound switch.
constexpr std::pair<const char*, std::string_view> kSounds[] = {
    {"eyeClose", Lib::eyeCloseSoundClass},
    {"Star1", Lib::Star1SoundClass},
    {"Star2", Lib::Star2SoundClass},
    {"Star3", Lib::Star3SoundClass},
    {"EyeWaterHit1", Lib::EyeWaterHit1SoundClass},
    {"EyeWaterHit2", Lib::EyeWaterHit2SoundClass},
    {"EyeWaterHit3", Lib::EyeWaterHit3SoundClass},
    {"EyeSpike1", Lib::EyeSpike1SoundClass},
    {"EyeSpike2", Lib::EyeSpike2SoundClass},
    {"WoodHit1", Lib::WoodHit1SoundClass},
    {"WoodHit2", Lib::WoodHit2SoundClass},
    {"Spider1", Lib::Spider1SoundClass},
    {"Spider2", Lib::Spider2SoundClass},
    {"Spider3", Lib::Spider3SoundClass},
    {"RopeBreak1", Lib::RopeBreak1SoundClass},
    {"Lick", Lib::LickSoundClass},
    {"LevelComplete", Lib::LevelCompleteSoundClass},
    {"MonsterSad", Lib::MonsterSad1SoundClass},
    {"EyeSocket", Lib::EyeSocketSoundClass},
    {"CloudDispel", Lib::CloudDispelSoundClass},
    {"MouseClick", Lib::MouseClickSoundClass},
    {"CogwheelActiveLoop", Lib::CogwheelActiveLoop},
    {"MenuBackgroundMusic", Lib::MenuBackgroundMusic},
    {"GameBackgroundMusic", Lib::GameBackgroundMusic},
};

/// In pixels.
constexpr platform::Point kBackdropSize{1024, 600};

}  // namespace

void Lib::registerSounds() {
    for (const auto& [id, path] : kSounds) {
        // The path serves twice, as the name handed over with the bytes and as the key by which
        // they are found. Later calls to play or stop a sound use the id.
        ZelG::sounds->addEmbedded({path, platform::embeddedBytes(assets(), path)}, id);
    }
}

void Lib::cacheBackdrop(const std::string& name) {
    // The name comes without folder or extension: "hill" reads "backgrounds/hill.png" and is
    // cached as "hill".
    const std::string_view bytes = platform::embeddedBytes(assets(), "backgrounds/" + name + ".png");
    const auto animation = std::make_shared<ZelAnimation>(name);
    animation->makeFromBitmap(platform::classic::Pixels::decode(bytes), backdropScale().x, backdropScale().y);
    ZelAnimation::toCache(animation);
}

platform::Point Lib::backdropScale() {
    // Each axis has its own factor, so the picture fills the display even where its shape differs:
    // 2048 by 900 pixels gives 2 and 1.5.
    return {ZelG::width / kBackdropSize.x, ZelG::height / kBackdropSize.y};
}

}  // namespace game
