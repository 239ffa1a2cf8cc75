#pragma once

#include <memory>

namespace platform {

class AdBuddizSdk;
class AdMobSdk;
class AppebeeSdk;
class CpmStarSdk;
class FlurrySdk;
class GameCircleSdk;
class GiftizSdk;
class HeyzapSdk;
class KiipSdk;
class KochavaSdk;
class NookShopSdk;
class PlayHavenSdk;
class RateBoxSdk;
class SocialSdk;

/// The outside vendors' SDKs that this device supports; the others are null. The desktop has none. A port
/// puts in its own before the app starts.
struct Vendors {
    static Vendors& current();

    std::shared_ptr<AdBuddizSdk> adBuddiz;
    std::shared_ptr<AdMobSdk> adMob;
    std::shared_ptr<AppebeeSdk> appebee;
    std::shared_ptr<CpmStarSdk> cpmStar;
    std::shared_ptr<FlurrySdk> flurry;
    std::shared_ptr<GameCircleSdk> gameCircle;
    std::shared_ptr<GiftizSdk> giftiz;
    std::shared_ptr<HeyzapSdk> heyzap;
    std::shared_ptr<KiipSdk> kiip;
    std::shared_ptr<KochavaSdk> kochava;
    std::shared_ptr<NookShopSdk> nookShop;
    std::shared_ptr<PlayHavenSdk> playHaven;
    std::shared_ptr<RateBoxSdk> rateBox;
    std::shared_ptr<SocialSdk> social;
};

}  // namespace platform
