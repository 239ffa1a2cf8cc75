#pragma once

#include <optional>
#include <string>

#include "platform/runtime/Event.h"

namespace qvgameapi {

/// What the container has to tell the game.
class QVGameEvent : public platform::Event {
public:
    using Type = ::platform::EventType<QVGameEvent>;

    /// Once a load, when both the game and the container are ready.
    static constexpr Type CONTAINER_READY{"qvwContainerReady"};
    static constexpr Type GAME_PAUSING{"qvwGamePausing"};
    static constexpr Type GAME_RESUMED{"qvwGameResumed"};
    static constexpr Type GAME_QUITTING{"qvwGameQuitting"};
    static constexpr Type MORE_GAMES_SHOWING{"qvwMoreGamesShowing"};
    static constexpr Type MORE_GAMES_DISMISSED{"qvwMoreGamesDismissed"};
    static constexpr Type SETTING_PLATFORM{"qvwSetPlatform"};
    static constexpr Type USER_PRESSED_BACK_BUTTON{"qvUserPressedBackButton"};
    static constexpr Type PROFILE_CHANGED{"qvProfileChanged"};
    /// No container sends these two.
    static constexpr Type SCORE_SUBMIT_SUCCESS{"qvScoreSubmitSuccess"};
    static constexpr Type SCORE_SUBMIT_FAILED{"qvScoreSubmitFailed"};

    using Event::Event;

    /// With the type and the flags, but not `platform`.
    QVGameEvent clone() const { return QVGameEvent(type(), bubbles(), cancelable()); }
    std::string toString() const;

    /// The client leaves it empty; the platform's name is `QVGameAPI::platform`.
    std::optional<std::string> platform;
};

}  // namespace qvgameapi
