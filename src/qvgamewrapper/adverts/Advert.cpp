#include "qvgamewrapper/adverts/Advert.h"

#include <memory>
#include <utility>

#include "platform/classic/MouseEvent.h"
#include "platform/modules/Loader.h"
#include "qvgamewrapper/apis/QVGameDataAPI.h"
#include "qvgamewrapper/settings/ALSettings.h"

namespace qvgamewrapper {
namespace {

constexpr platform::Size kBlankSize{300, 250};

}  // namespace

Advert::Advert(Description description, std::shared_ptr<IURLHandler> urlHandler)
    : _description(std::move(description)), _urlHandler(std::move(urlHandler)) {
    setUseHandCursor(true);
    addEventListener(classic::MouseEvent::kClick, [this] { follow(); });
    loadImage();
}

void Advert::loadImage() {
    if (numChildren() > 0) return;
    // A server chose the address: it may name no local file but the app's own, and nothing but a picture.
    const auto image = std::make_shared<platform::Loader>(platform::Loader::Content::picture);
    const double scale = ALSettings::getNumber("ads", 1);
    image->setScaleX(scale);
    image->setScaleY(scale);
    image->addEventListener(platform::ErrorEvent::kLoadError, [this, scale] {
        // Blank, but it still takes taps.
        graphics().beginFill(0, 0);
        graphics().drawRect(0, 0, kBlankSize.width * scale, kBlankSize.height * scale);
        graphics().endFill();
    });
    image->load({_description.imageUrl, platform::Reach::webAndAppFiles});
    addChild(image);
}

void Advert::follow() const {
    QVGameDataAPI::logStat(QVGameDataAPI::STAT_ADVERT_FOLLOW, _description.id);
    _urlHandler->handleURL(SimpleURL::parseString(_description.link));
}

}  // namespace qvgamewrapper
