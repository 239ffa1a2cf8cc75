/*
 * Puts a coloured sheet over the stage, loads a picture onto it and reports when the splash is
 * over. The constructor builds the sheet and starts the load; a finished load starts the timer and
 * centres the picture, while a failed one reports at once.
 */
#include "qvgamewrapper/host/Splash.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/classic/Stage.h"
#include "platform/modules/Loader.h"
#include "platform/runtime/Text.h"
#include "qvgamewrapper/settings/ALSettings.h"

namespace qvgamewrapper {
namespace {

// "0xFF8040" is read in base 16 after its first two characters, "255" in base 10 as 0x0000FF. Text
// that does not parse, or exceeds 32 bits, leaves 0, which is black.
std::uint32_t backgroundColor() {
    const std::string text = platform::toLower(ALSettings::getSetting("bgc").value_or(""));
    const bool isHexadecimal = text.starts_with("0x");
    std::uint32_t color = 0;
    std::from_chars(text.data() + (isHexadecimal ? 2 : 0), text.data() + text.size(), color,
                    isHexadecimal ? 16 : 10);
    return color & 0xFFFFFF;
}

}  // namespace

Splash::Splash(classic::Stage& stage, const platform::Callback<void()>& onOver)
    : _background(std::make_shared<classic::Sprite>()),
      _loader(std::make_shared<platform::Loader>(platform::Loader::Content::pictureOrArtwork)),
      _timer(SPLASH_DURATION, platform::Timer::Mode::once, onOver) {
    _background->graphics().beginFill(backgroundColor());
    _background->graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    _background->graphics().endFill();
    _background->addChild(_loader);
    stage.addChild(_background);

    _loader->addEventListener(platform::Loader::kComplete, [this, &stage] { onLoaded(stage); });
    _loader->addEventListener(platform::ErrorEvent::kLoadError, [onOver] { onOver(); });
    _loader->load({std::string(SPLASH_URL), platform::Reach::files});
}

Splash::~Splash() {
    _background->removeFromParent();
}

void Splash::onLoaded(const classic::Stage& stage) {
    _timer.start();
    const platform::Size size = _loader->declaredSize();
    // A picture 300 wide on a stage 800 wide lands at x = 250; a wider one than the stage gets a
    // negative offset.
    _loader->setPosition(
        {(stage.stageWidth() - size.width) / 2.0, (stage.stageHeight() - size.height) / 2.0});
}

}  // namespace qvgamewrapper
