/*
 * Gives the game its symbol library and the list of symbols to bake at start-up. The library is
 * kept in per-run storage as an optional and is filled from the embedded assets by the first call
 * that needs it, which `Symbols::create` can also be. The list is a compile-time table and does
 * not touch the library, so its names are not checked against it here.
 */
#include "game/symbols/Symbols.h"

#include <array>
#include <optional>
#include <string_view>

#include "game/Assets.h"
#include "zelkova/utils/PerRun.h"

namespace game {
namespace {

// clang-format off
constexpr std::array<std::string_view, 85> kBakedAtStart{
    "mc_Substrate", "mc_LickStuff", "mc_Magnet", "mc_MagnetOn", "mc_MagnetIn", "mc_MagnetOut",
    "mc_MotorCircleL", "mc_MotorCircleR", "mc_MotorCircleIncrease", "mc_MotorCircleReduction",
    "mc_MotorCircleStatic", "mc_Target_Menu", "mc_Target_MenuBlinking", "mc_mirelop", "mc_ZBox", "mc_ZBox2",
    "mc_Spikes", "mc_RopeCatcher", "mc_RopeCatcherAqua", "mc_Eyeball", "mc_Gloss", "mc_Pupil",
    "mc_Pupil_anim", "mc_Cloud", "mc_Cloud2", "mc_AchievementsWindow", "mc_StarsAch0", "mc_StarsAch1",
    "mc_StarsAch2", "mc_CloudsLikeAch0", "mc_CloudsLikeAch1", "mc_CloudsLikeAch2", "mc_LevelSkinStar",
    "mc_LevelSkinOpen0", "mc_LevelSkinClose0", "mc_LevelSkinOpen1", "mc_LevelSkinClose1",
    "mc_LevelSkinOpen2", "mc_LevelSkinClose2", "mc_Bug", "mc_Star", "mc_Test1", "mc_Target",
    "mc_TargetCollect", "mc_TargetHello", "mc_TargetSad", "mc_TargetCollectTongue", "mc_TargetWait",
    "mc_TargetWait2", "mc_TargetWait3", "mc_TargetWait4", "mc_TargetWait5", "mc_TargetWait6",
    "mc_CreditsButtonMenu", "mc_AchievementsButtonMenu", "mc_PlayButtonMenu", "mc_MoreGamesButtonMenu",
    "mc_NextButton", "mc_ReplayButton", "mc_NextReplayButtonBroun", "mc_NextLevelButton",
    "mc_QuitButtonMenu", "mc_MainMenuButton", "mc_MainMenuButtonBroun", "mc_MusicOnButton",
    "mc_SoundOnButton", "mc_LevelSelectButton", "mc_AchievementsButton", "mc_BigStar", "mc_BigStarPlace",
    "mc_Cup0", "mc_Cup1", "mc_Cup2", "mc_Cup3", "mc_LevelCompleteAch0", "mc_LevelCompleteAch1",
    "mc_LevelCompleteAch2", "mc_TrophiesAch0", "mc_TrophiesAch1", "mc_TrophiesAch2", "mc_CollectAllAch",
    "mc_WoodBalk_2", "mc_WoodBalk_3", "mc_WoodBalk_4", "mc_WoodBalk_5"};
// clang-format on

zelkova::PerRun<std::optional<platform::classic::SymbolLibrary>> embeddedLibrary;

}  // namespace

// The first call pays for reading the files, and later calls find the optional filled and return
// the same object. Callers get a reference into the per-run storage, so it must not be kept beyond
// the run.
const platform::classic::SymbolLibrary& Symbols::library() {
    auto& library = embeddedLibrary.get();
    if (!library) library = platform::classic::SymbolLibrary::fromFiles(assets());
    return *library;
}

std::span<const std::string_view> Symbols::bakedAtStart() {
    // The span points at a constant array of string literals, so it stays valid for the whole
    // program. The array's size is written out: a name too many does not compile, while one too
    // few leaves an empty name at the end.
    return kBakedAtStart;
}

}  // namespace game
