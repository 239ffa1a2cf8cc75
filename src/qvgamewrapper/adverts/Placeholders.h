#pragma once

#include <memory>
#include <string_view>

#include "platform/classic/MouseEvent.h"
#include "qvgamewrapper/ui/TextPage.h"

namespace qvgamewrapper {

class IURLHandler;
struct Startup;

/// A full-screen picture in place of an outside service's screen; a tap closes it. A picture that cannot be
/// loaded covers nothing.
class PlaceholderScreen : public classic::Sprite {
public:
    void dispose() { removeFromParent(); }

protected:
    /// The picture of the way the stage was turned at start-up.
    PlaceholderScreen(const Startup& startup, const char* landscapePicture, const char* portraitPicture);

    virtual void onTap(platform::Point /*stagePosition*/) { dispose(); }

    const bool _isLandscape;
};

/// In place of an interstitial. Its corner closes it; its advert area opens the link "lnk" and closes it.
class ShowThirdPartyAdPlaceholder final : public PlaceholderScreen {
public:
    explicit ShowThirdPartyAdPlaceholder(const Startup& startup);

private:
    void onTap(platform::Point stagePosition) override;

    std::shared_ptr<IURLHandler> _urlHandler;
};

class ShowPocketChangeShop final : public PlaceholderScreen {
public:
    explicit ShowPocketChangeShop(const Startup& startup)
        : PlaceholderScreen(startup, "assets/pocketLandscape.png", "assets/pocketPortrait.png") {}
};

class ShowPocketChangeRewards final : public PlaceholderScreen {
public:
    explicit ShowPocketChangeRewards(const Startup& startup)
        : PlaceholderScreen(startup, "assets/dailyRewardLandscape.png", "assets/dailyRewardPortrait.png") {}
};

/// A page with one text; a tap closes it.
class ShowMessage final : public TextPage {
public:
    ShowMessage(const platform::Rect& rectangle, double offset, std::string_view text);

    void dispose() { removeFromParent(); }
};

}  // namespace qvgamewrapper
