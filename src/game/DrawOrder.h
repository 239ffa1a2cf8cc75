#pragma once

/// The tags by which the root group is sorted: a higher one is drawn above a lower one. Level objects lie
/// between the rope and the menus' content, each above those made before it.
namespace game::tag {

constexpr int kBackdrop = -3;
constexpr int kBackdropCloud = -2;
constexpr int kWaterBack = 1;
constexpr int kRope = 2;
constexpr int kMenuItem = 999;
constexpr int kMenuCaption = 1000;
/// The front of the water, the monster's tongue, and the main menu's monster and title.
constexpr int kForeground = 9999;
constexpr int kMenuTongue = 11111;
constexpr int kFlash = 99997;
constexpr int kControl = 99998;
constexpr int kLid = 99999;
constexpr int kOnLid = 999999;
constexpr int kPopUpIcon = 9999997;
constexpr int kPopUpWindow = 9999998;
constexpr int kPopUpText = 9999999;
constexpr int kPauseOverlay = 1316134911;

}  // namespace game::tag
