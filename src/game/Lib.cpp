#include "game/Lib.h"

#include <array>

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
// clang-format off
constexpr std::array kSoundIds{
    "eyeClose", "Star1", "Star2", "Star3", "EyeWaterHit1", "EyeWaterHit2", "EyeWaterHit3", "EyeSpike1",
    "EyeSpike2", "WoodHit1", "WoodHit2", "Spider1", "Spider2", "Spider3", "RopeBreak1", "Lick",
    "LevelComplete", "MonsterSad", "EyeSocket", "CloudDispel", "MouseClick", "CogwheelActiveLoop",
    "MenuBackgroundMusic", "GameBackgroundMusic"};
// clang-format on

/// In pixels.
constexpr platform::Point kBackdropSize{1024, 600};

}  // namespace

void Lib::registerSounds() {
    for (const std::string id : kSoundIds) {
        const std::string path = "sounds/" + id + ".ogg";
        ZelG::sounds->addEmbedded({path, platform::embeddedBytes(assets(), path)}, id);
    }
}

void Lib::cacheBackdrop(const std::string& name) {
    const std::string_view bytes = platform::embeddedBytes(assets(), "backgrounds/" + name + ".png");
    const auto animation = std::make_shared<ZelAnimation>(name);
    animation->makeFromBitmap(platform::classic::Pixels::decode(bytes), backdropScale().x, backdropScale().y);
    ZelAnimation::toCache(animation);
}

platform::Point Lib::backdropScale() {
    return {ZelG::width / kBackdropSize.x, ZelG::height / kBackdropSize.y};
}

}  // namespace game
