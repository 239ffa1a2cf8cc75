#pragma once

#include <memory>
#include <string>

#include "platform/classic/Stage.h"
#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/startup/DebugText.h"
#include "qvgamewrapper/startup/Startup.h"

namespace qvgamewrapper {

class AppContext;
class AppController;

/// The container's root object. Put on the stage, it turns the descriptor's settings into a running app in
/// one pass, and from then on holds what came of it. It hands that to the controller that it makes; the
/// statics here are for the program and its tests, and the rest of the container does not read them.
class QVGameWrapper final : public classic::Sprite {
public:
    QVGameWrapper();

    /// Null until the root object has been made.
    static QVGameWrapper* instance();
    /// The current context; the controller replaces it through the start-up's record.
    static AppContext& ctx();
    static AppController& appController();
    /// The stage as it was before any scaling setting applied: the container's design size.
    static const platform::Rect& originalScreenRect();
    /// "landscape" or "portrait"; "unknown" until the stage has been measured.
    static const std::string& ORIENTATION();
    static const std::string& renderMode();

    void textDebug(const std::string& message) { _debugText.addLine(message); }

    /// A launcher that shows a splash of its own sets this before the container reaches the stage.
    bool loadedFromLauncher = false;

private:
    static void setCtx(std::shared_ptr<AppContext> context);
    void init();
    void readSettings();
    void chooseContext();
    void measureStage();
    void applyScaling();
    void finishStage();
    void startGameData();
    void createController();
    void reportStart();
    void stageResize();

    DebugText _debugText{*this};
    platform::Listener<platform::Event> _onAddedToStage{[this] { init(); }};
};

}  // namespace qvgamewrapper
