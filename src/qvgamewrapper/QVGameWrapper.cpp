/*
 * Starts the container once its root sprite reaches the stage. `init` runs a fixed sequence of
 * steps, which leave their results in the per-run `Startup` record for later steps and for the
 * controller. Settings are loaded first because the other steps query `ALSettings`; the context
 * follows, and the stage is measured before any scaling changes it. The static accessors read the
 * same per-run state, so `ctx` and `appController` may be used only after the step that fills
 * them.
 */
#include "qvgamewrapper/QVGameWrapper.h"

#include <utility>

#include "platform/runtime/Application.h"
#include "platform/runtime/Text.h"
#include "qvgamewrapper/PerRun.h"
#include "qvgamewrapper/apis/QVGameDataAPI.h"
#include "qvgamewrapper/bridges/ReferralExtension.h"
#include "qvgamewrapper/bridges/WrapperTools.h"
#include "qvgamewrapper/context/AppContext.h"
#include "qvgamewrapper/controllers/MultiAppController.h"
#include "qvgamewrapper/controllers/SingleAppController.h"
#include "qvgamewrapper/settings/ALSettings.h"
#include "qvgamewrapper/startup/ContextChoice.h"
#include "qvgamewrapper/startup/GameServiceChoice.h"

namespace qvgamewrapper {
namespace {

// Members are destroyed in reverse order, so the controller goes before the `Startup` it was
// given.
struct Statics {
    QVGameWrapper* instance = nullptr;
    Startup startup;
    std::unique_ptr<AppController> appController;
};

Statics& statics() {
    return perRun<Statics>();
}

Startup& startup() {
    return statics().startup;
}

// An unset `mod`, or any value but "multi", means a single game.
bool isMultiGame() {
    return ALSettings::getSetting("mod") == "multi";
}

std::string sizeText(const classic::Stage& stage) {
    return std::to_string(stage.stageWidth()) + " x " + std::to_string(stage.stageHeight());
}

// The names must match exactly: "high" gives high, while "High", an unknown name or no setting at
// all gives low.
classic::StageQuality qualityFromSettings() {
    using enum classic::StageQuality;
    const auto name = ALSettings::getSetting("qua");
    return name == "best" ? best : name == "high" ? high : name == "medium" ? medium : low;
}

}  // namespace

QVGameWrapper::QVGameWrapper() {
    // A plain pointer that does not keep the root alive; a second root would take its place.
    statics().instance = this;
    addEventListener(kAddedToStage, _onAddedToStage);
}

QVGameWrapper* QVGameWrapper::instance() {
    return statics().instance;
}

// Dereferences without a check, so `chooseContext` must have set a context first.
AppContext& QVGameWrapper::ctx() {
    return *startup().context;
}

void QVGameWrapper::setCtx(std::shared_ptr<AppContext> context) {
    startup().context = std::move(context);
}

// Valid only from `createController` on; before that the pointer is null.
AppController& QVGameWrapper::appController() {
    return *statics().appController;
}

const platform::Rect& QVGameWrapper::originalScreenRect() {
    return startup().originalScreenRect;
}

const std::string& QVGameWrapper::ORIENTATION() {
    return startup().orientation;
}

const std::string& QVGameWrapper::renderMode() {
    return startup().renderMode;
}

// Whatever is started here completes from the event loop, so all is in place before a game can call.
void QVGameWrapper::init() {
    // Removed first, so that taking the root off the stage and adding it again does not start
    // everything twice.
    removeEventListener(kAddedToStage, _onAddedToStage);
    readSettings();
    startup().services.startBeforeContext();
    chooseContext();
    measureStage();
    applyScaling();
    startup().services.startAdvertsAndAnalytics();
    finishStage();
    startGameData();
    createController();
    OutsideServices::startHeyzap();
    // Has to follow `createController`, because the chosen service is stored in the controller's
    // own `gameWrapper`.
    appController().gameWrapper.gameServicesAPI = chooseGameService(*stage());
    reportStart();
    OutsideServices::startNotifications(ctx().getPlatformName());
}

void QVGameWrapper::readSettings() {
    ALSettings::loadXML(platform::Runtime::current().options().descriptor);
    _debugText.showDebug = ALSettings::isOn("dbg");
    textDebug("init");
    startup().renderMode = ALSettings::renderMode();
}

void QVGameWrapper::chooseContext() {
    startup().initialOrientation = stage()->orientation();
    textDebug("Stage Orientation:" + std::string(toText(startup().initialOrientation)));
    textDebug("contextName:" + ALSettings::getSetting("ctx").value_or("null"));
    startup().services.startSocialPosting();

    setCtx(contextFromSettings());
    // With `loc` on, `InGameAd` reads its local feed instead of asking the server, unless the
    // advert network is in use.
    if (ALSettings::isOn("loc")) ctx().useMoreGames = false;
    // Needs the context set just above for the platform name.
    ReferralExtension::run(ctx().getPlatformName());
    ctx().developer = ALSettings::getSetting("dev");
    textDebug("Developer: " + ctx().developer.value_or("null"));
}

void QVGameWrapper::measureStage() {
    const platform::Size size = stage()->stageSize();
    // Taken before `applyScaling`, since a change of scale mode can alter the size that the stage
    // reports. `stageResize` leaves this record alone, so it stays the design size.
    startup().originalScreenRect = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    textDebug(sizeText(*stage()));
    // A stage of 800 x 480 is "landscape"; a square one, such as 600 x 600, counts as "portrait".
    startup().orientation = size.width > size.height ? "landscape" : "portrait";

    ctx().wrapperTapToResume = ALSettings::isOn("tap");
    textDebug(std::string("Tap to resume: ") + (ctx().wrapperTapToResume ? "true" : "false"));
}

// Maps the `stg` setting to a scale mode. "noScale" and "noScaleForced" pin an unscaled stage to
// the top left; "noScaleBottomAlign" fills the window with `noBorder` and aligns to the bottom;
// "exact" and "exactFit" stretch the stage and set `useExactScale` in the start-up record. Any
// other value, or none, leaves the stage as it was.
void QVGameWrapper::applyScaling() {
    const auto scaling = ALSettings::getSetting("stg");
    const bool isUnscaled = scaling == "noScale" || scaling == "noScaleForced";
    if (isUnscaled || scaling == "noScaleBottomAlign") {
        stage()->addEventListener(classic::Stage::kResize, [this] { stageResize(); });
        stage()->setScaleMode(isUnscaled ? classic::StageScaleMode::noScale
                                         : classic::StageScaleMode::noBorder);
        stage()->setAlign(isUnscaled ? classic::StageAlign::topLeft : classic::StageAlign::bottom);
    } else if (scaling == "exact" || scaling == "exactFit") {
        startup().useExactScale = true;
        stage()->setScaleMode(classic::StageScaleMode::exactFit);
    }
}

void QVGameWrapper::finishStage() {
    textDebug("Stage Scale: " + std::string(toText(stage()->scaleMode())));
    platform::Application::current().setKeepsAwake(true);
    stage()->setQuality(qualityFromSettings());
    textDebug("Stage Quality: " + std::string(toText(stage()->quality())));
    // Only the exact text "false" turns the splash off by setting; an unset `spl` keeps it, unless
    // a launcher has already shown its own.
    ctx().skipSplash = loadedFromLauncher || ALSettings::getSetting("spl") == "false";
}

// Comes before `reportStart`, whose statistic goes through the API initialised here. Without a
// device id from the extension, the literal text "null" is passed.
void QVGameWrapper::startGameData() {
    QVGameDataAPI::init(ALSettings::applicationId(), ReferralExtension::getDeviceID().value_or("null"),
                        ctx().getPlatformName(), isMultiGame());
    QVGameDataAPI::logStat(QVGameDataAPI::STAT_DEVICE_ID, WrapperTools::getDeviceID());
    textDebug("Passed Init!");
}

// Both kinds of controller receive the same `Startup`, so the context, orientation and render mode
// have to be in it by now.
void QVGameWrapper::createController() {
    Statics& shared = statics();
    if (isMultiGame()) {
        shared.appController = std::make_unique<MultiAppController>(*stage(), shared.startup);
    } else {
        textDebug("Single.");
        shared.appController = std::make_unique<SingleAppController>(*stage(), shared.startup);
    }
}

void QVGameWrapper::reportStart() {
    textDebug("Fully Initialized.");
    WrapperTools::logDebug("QVGameWrapper", "Fully Initialized.");
    QVGameDataAPI::logStat(QVGameDataAPI::STAT_APP_STARTED);
}

// Only logs the new size, and only in the modes for which `applyScaling` adds the listener.
void QVGameWrapper::stageResize() {
    textDebug(sizeText(*stage()));
}

// The debug text is the root's, and every part of the container writes to it; like the trace channel, it is
// there for the whole run.
void textDebug(const std::string& message) {
    // Lines written before the root exists are dropped.
    if (QVGameWrapper* root = statics().instance) root->textDebug(message);
}

}  // namespace qvgamewrapper
