#include "qvgamewrapper/QVGameWrapper.h"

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

struct Statics {
    QVGameWrapper* instance = nullptr;
    std::shared_ptr<AppContext> ctx;
    std::unique_ptr<AppController> appController;
    platform::Rect originalScreenRect;
    std::string orientation = "unknown";
    std::string renderMode = "cpu";
};

Statics& statics() {
    return perRun<Statics>();
}

bool isMultiGame() {
    return ALSettings::getSetting("mod") == "multi";
}

std::string sizeText(const classic::Stage& stage) {
    return std::to_string(stage.stageWidth()) + " x " + std::to_string(stage.stageHeight());
}

classic::StageQuality qualityFromSettings() {
    using enum classic::StageQuality;
    const auto name = ALSettings::getSetting("qua");
    return name == "best" ? best : name == "high" ? high : name == "medium" ? medium : low;
}

}  // namespace

QVGameWrapper::QVGameWrapper() {
    statics().instance = this;
    addEventListener(kAddedToStage, _onAddedToStage);
}

QVGameWrapper* QVGameWrapper::instance() {
    return statics().instance;
}

AppContext& QVGameWrapper::ctx() {
    return *statics().ctx;
}

void QVGameWrapper::setCtx(std::shared_ptr<AppContext> context) {
    statics().ctx = std::move(context);
}

AppController& QVGameWrapper::appController() {
    return *statics().appController;
}

const platform::Rect& QVGameWrapper::originalScreenRect() {
    return statics().originalScreenRect;
}

const std::string& QVGameWrapper::ORIENTATION() {
    return statics().orientation;
}

const std::string& QVGameWrapper::renderMode() {
    return statics().renderMode;
}

// Whatever is started here completes from the event loop, so all is in place before a game can call.
void QVGameWrapper::init() {
    removeEventListener(kAddedToStage, _onAddedToStage);
    readSettings();
    services.startBeforeContext();
    chooseContext();
    measureStage();
    applyScaling();
    services.startAdvertsAndAnalytics();
    finishStage();
    startGameData();
    createController();
    services.startHeyzap();
    appController().gameWrapper.gameServicesAPI = chooseGameService(*stage());
    reportStart();
    services.startNotifications(ctx().getPlatformName());
}

void QVGameWrapper::readSettings() {
    ALSettings::loadXML(platform::Runtime::current().options().descriptor);
    _debugText.showDebug = ALSettings::isOn("dbg");
    textDebug("init");
    statics().renderMode = ALSettings::renderMode();
}

void QVGameWrapper::chooseContext() {
    initialOrientation = stage()->orientation();
    textDebug("Stage Orientation:" + std::string(toText(initialOrientation)));
    textDebug("contextName:" + ALSettings::getSetting("ctx").value_or("null"));
    services.startSocialPosting();

    setCtx(contextFromSettings());
    if (ALSettings::isOn("loc")) ctx().useMoreGames = false;
    ReferralExtension::run(ctx().getPlatformName());
    ctx().developer = ALSettings::getSetting("dev");
    textDebug("Developer: " + ctx().developer.value_or("null"));
}

void QVGameWrapper::measureStage() {
    const platform::Size size = stage()->stageSize();
    statics().originalScreenRect = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    textDebug(sizeText(*stage()));
    statics().orientation = size.width > size.height ? "landscape" : "portrait";

    ctx().wrapperTapToResume = ALSettings::isOn("tap");
    textDebug(std::string("Tap to resume: ") + (ctx().wrapperTapToResume ? "true" : "false"));
}

void QVGameWrapper::applyScaling() {
    const auto scaling = ALSettings::getSetting("stg");
    const bool isUnscaled = scaling == "noScale" || scaling == "noScaleForced";
    if (isUnscaled || scaling == "noScaleBottomAlign") {
        stage()->addEventListener(classic::Stage::kResize, [this] { stageResize(); });
        stage()->setScaleMode(isUnscaled ? classic::StageScaleMode::noScale
                                         : classic::StageScaleMode::noBorder);
        stage()->setAlign(isUnscaled ? classic::StageAlign::topLeft : classic::StageAlign::bottom);
    } else if (scaling == "exact" || scaling == "exactFit") {
        useExactScale = true;
        stage()->setScaleMode(classic::StageScaleMode::exactFit);
    }
}

void QVGameWrapper::finishStage() {
    textDebug("Stage Scale: " + std::string(toText(stage()->scaleMode())));
    platform::Application::current().setKeepsAwake(true);
    stage()->setQuality(qualityFromSettings());
    textDebug("Stage Quality: " + std::string(toText(stage()->quality())));
    ctx().skipSplash = loadedFromLauncher || ALSettings::getSetting("spl") == "false";
}

void QVGameWrapper::startGameData() {
    QVGameDataAPI::init(ALSettings::applicationId(), ReferralExtension::getDeviceID().value_or("null"),
                        ctx().getPlatformName(), isMultiGame());
    QVGameDataAPI::logStat(QVGameDataAPI::STAT_DEVICE_ID, WrapperTools::getDeviceID());
    textDebug("Passed Init!");
}

void QVGameWrapper::createController() {
    Statics& shared = statics();
    if (isMultiGame()) {
        shared.appController =
            std::make_unique<MultiAppController>(*stage(), shared.originalScreenRect, shared.ctx);
    } else {
        textDebug("Single.");
        shared.appController =
            std::make_unique<SingleAppController>(*stage(), shared.originalScreenRect, shared.ctx);
    }
}

void QVGameWrapper::reportStart() {
    textDebug("Fully Initialized.");
    WrapperTools::logDebug("QVGameWrapper", "Fully Initialized.");
    QVGameDataAPI::logStat(QVGameDataAPI::STAT_APP_STARTED);
}

void QVGameWrapper::stageResize() {
    textDebug(sizeText(*stage()));
}

}  // namespace qvgamewrapper
