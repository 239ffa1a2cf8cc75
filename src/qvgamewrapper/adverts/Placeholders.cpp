/*
 * Shows packaged pictures in place of full-screen service screens, and a page with one text. The
 * base constructor picks the picture by orientation and sends each click on to the virtual
 * `onTap`, which closes the screen unless a subclass decides by position. Closing only takes the
 * object off its parent.
 */
#include "qvgamewrapper/adverts/Placeholders.h"

#include <limits>
#include <memory>
#include <string_view>

#include "platform/modules/Loader.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/CurrentURLHandler.h"
#include "qvgamewrapper/startup/Startup.h"

namespace qvgamewrapper {
namespace {

// An infinite bound leaves a side open, so a tap counts for the close corner however far up or
// right it lands.
constexpr double kFar = std::numeric_limits<double>::infinity();

/// Part of the stage; the bounds themselves lie outside it.
struct Region {
    bool contains(platform::Point point) const {
        return point.x > left && point.x < right && point.y > top && point.y < bottom;
    }

    double left, top, right, bottom;
};

struct TapRegions {
    Region closeCorner;
    Region advertArea;
};

// The bounds are left, top, right, bottom in stage coordinates. In landscape a tap at (950, 50)
// closes, one at (500, 300) follows the advert, and one at (50, 300) does nothing.
constexpr TapRegions kLandscapeRegions{{900, -kFar, kFar, 100}, {120, 90, 900, 510}};
constexpr TapRegions kPortraitRegions{{500, -kFar, kFar, 100}, {63, 150, 530, 850}};

}  // namespace

PlaceholderScreen::PlaceholderScreen(const Startup& startup, const char* landscapePicture,
                                     const char* portraitPicture)
    : _isLandscape(startup.isLandscape()) {
    const auto picture = std::make_shared<platform::Loader>(platform::Loader::Content::picture);
    picture->load({_isLandscape ? landscapePicture : portraitPicture, platform::Reach::files});
    addChild(picture);
    // The virtual call happens at click time, not during construction, so the subclass's override
    // is the one that runs.
    const auto onClick = [this](const classic::MouseEvent& tap) { onTap({tap.stageX(), tap.stageY()}); };
    addEventListener(classic::MouseEvent::kClick, onClick);
}

ShowThirdPartyAdPlaceholder::ShowThirdPartyAdPlaceholder(const Startup& startup)
    : PlaceholderScreen(startup, "ads/l.png", "ads/p.png"),
      _urlHandler(std::make_shared<CurrentURLHandler>(startup)) {}

void ShowThirdPartyAdPlaceholder::onTap(platform::Point stagePosition) {
    const TapRegions& regions = _isLandscape ? kLandscapeRegions : kPortraitRegions;
    if (regions.closeCorner.contains(stagePosition)) {
        dispose();
    } else if (regions.advertArea.contains(stagePosition)) {
        // Without a link the tap still closes the screen.
        if (const auto link = ALSettings::getSetting("lnk"))
            _urlHandler->handleURL(SimpleURL::parseString(*link));
        dispose();
    }
}

ShowMessage::ShowMessage(const platform::Rect& rectangle, double offset, std::string_view text)
    : TextPage(rectangle, offset) {
    setText(text);
    addEventListener(classic::MouseEvent::kClick, [this] { dispose(); });
}

}  // namespace qvgamewrapper
