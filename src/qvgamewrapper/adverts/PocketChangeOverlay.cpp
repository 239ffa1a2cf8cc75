/*
 * Loads a module of artwork and gives its named buttons their actions. Once the loader completes,
 * `bindButtons` looks at the direct children of the loaded root and connects the two names it
 * knows, one to the host and one to the PocketChange bridge.
 */
#include "qvgamewrapper/adverts/PocketChangeOverlay.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/modules/Loader.h"
#include "platform/runtime/Text.h"
#include "qvgamewrapper/bridges/PocketChange.h"
#include "qvgamewrapper/host/AdvertRequests.h"
#include "qvgamewrapper/ui/InlineCommand.h"
#include "qvgamewrapper/ui/StageButtonAdapter.h"

namespace qvgamewrapper {

PocketChangeOverlay::PocketChangeOverlay(AdvertRequests& host, bool isPocketChangeActive)
    : _host(host), _isPocketChangeActive(isPocketChangeActive) {
    const auto loader = std::make_shared<platform::Loader>(platform::Loader::Content::pictureOrArtwork);
    // The listener is added before `load`, so completion cannot be missed. It captures a plain
    // reference because a shared pointer held by the loader's own listener would keep the loader
    // alive for good.
    loader->addEventListener(platform::Loader::kComplete, [this, &loaded = *loader] {
        if (const auto* root = dynamic_cast<classic::Sprite*>(loaded.content().get())) bindButtons(*root);
    });
    loader->load({"pcGameOverlay.module", platform::Reach::files});
    addChild(loader);
}

void PocketChangeOverlay::bindButtons(const classic::Sprite& root) {
    for (const auto& child : root.children()) {
        auto* button = dynamic_cast<classic::Sprite*>(child.get());
        const std::vector<std::string> parts = platform::split(child->name(), '_');
        // "btn_showPocketChangeShop" splits into "btn" and the command; further parts are ignored.
        // The size check also guards `parts[1]` for names without an underscore.
        if (button == nullptr || parts.size() < 2 || parts[0] != "btn") continue;

        if (parts[1] == "morepocketchangegames") {
            StageButtonAdapter::bind(
                *button, std::make_shared<InlineCommand>(parts[1], &AdvertRequests::showMorePocketChangeGames,
                                                         &_host));
        } else if (parts[1] == "showPocketChangeShop") {
            StageButtonAdapter::bind(*button, std::make_shared<InlineCommand>(parts[1], [this] {
                if (_isPocketChangeActive) PocketChange::showShop();
            }));
        }
    }
}

}  // namespace qvgamewrapper
