#pragma once

#include <string_view>

#include "platform/classic/MouseEvent.h"
#include "qvgamewrapper/ui/TextPage.h"

namespace qvgamewrapper {

/// A full-screen picture in place of an outside service's screen; a tap closes it. A picture that cannot be
/// loaded covers nothing.
class PlaceholderScreen : public classic::Sprite {
public:
    void dispose() { removeFromParent(); }

protected:
    PlaceholderScreen(const char* landscapePicture, const char* portraitPicture);

    virtual void onTap(platform::Point /*stagePosition*/) { dispose(); }
};

/// In place of an interstitial. Its corner closes it; its advert area opens the link "lnk" and closes it.
class ShowThirdPartyAdPlaceholder final : public PlaceholderScreen {
public:
    ShowThirdPartyAdPlaceholder() : PlaceholderScreen("ads/l.png", "ads/p.png") {}

private:
    void onTap(platform::Point stagePosition) override;
};

class ShowPocketChangeShop final : public PlaceholderScreen {
public:
    ShowPocketChangeShop() : PlaceholderScreen("assets/pocketLandscape.png", "assets/pocketPortrait.png") {}
};

class ShowPocketChangeRewards final : public PlaceholderScreen {
public:
    ShowPocketChangeRewards()
        : PlaceholderScreen("assets/dailyRewardLandscape.png", "assets/dailyRewardPortrait.png") {}
};

/// A page with one text; a tap closes it.
class ShowMessage final : public TextPage {
public:
    ShowMessage(const platform::Rect& rectangle, std::string_view text);

    void dispose() { removeFromParent(); }
};

}  // namespace qvgamewrapper
