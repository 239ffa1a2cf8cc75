#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/runtime/Timer.h"
#include "qvgamewrapper/Classic.h"

namespace qvgamewrapper {

/// The maker's picture or animation on the colour "bgc". It covers the stage for as long as it exists.
class Splash {
public:
    static constexpr std::string_view SPLASH_URL = "qvSplashAnim.dat";
    /// Counted from the moment the file has loaded.
    static constexpr std::chrono::milliseconds SPLASH_DURATION{3000};

    /// `onOver` comes when the time is up, or as soon as the file has failed to load. It may destroy this.
    Splash(classic::Stage& stage, const platform::Callback<void()>& onOver);
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;
    ~Splash();

private:
    void onLoaded(const classic::Stage& stage);

    std::shared_ptr<classic::Sprite> _background;
    std::shared_ptr<platform::Loader> _loader;
    platform::Timer _timer;
};

}  // namespace qvgamewrapper
