#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/G.h"
#include "game/Main.h"
#include "game/Scene.h"
#include "game/screens/StateManager.h"
#include "qvgameapi/events/QVGameEvent.h"
#include "support/TestRun.h"

namespace game {

struct GameOptions {
    platform::Size screen{640, 480};
    Edition edition = Edition::paid;
    /// Empty for a new folder.
    std::string storage;
};

/// The game, started up to its main menu under a host that only takes notes. Positions are in design units.
class GameRun : public support::TestRun {
public:
    /// A level that a tap on `kCloud` wins with one star.
    static const std::string kEasyWin;
    /// A level that a tap on `kCloud` loses.
    static const std::string kEasyLoss;
    static constexpr Point kCloud{320, 120};

    explicit GameRun(const GameOptions& options = {});

    /// Gives every level this layout, written as the lines of a timeline's symbol without their indent.
    void setLayout(const std::string& layout);
    /// Goes straight into a level with this layout. Its first frame has not run yet.
    void enter(const std::string& layout, int level = 1);
    /// The same with the layout that the level has.
    void enter(int level);
    /// The same, and waits until the lids are open and taps count.
    void play(const std::string& layout, int level = 1);

    void frames(int count);
    /// Runs frames until the condition holds, for 20 seconds at most.
    [[nodiscard]] bool until(const std::function<bool()>& isDone);
    /// Waits for the lids to come to rest.
    void settle();

    void press(Point position);
    void move(Point position);
    void release();
    /// Pressed for one frame, released for one.
    void tap(Point position);
    void swipe(Point from, Point to);
    void key(int code);

    /// A message from the host.
    void send(qvgameapi::QVGameEvent::Type message);
    /// The game's commands and calls to the host, each with its arguments, but for its log lines.
    std::vector<std::string> requests;

    /// The text of every visible label.
    std::vector<std::string> texts() const;
    /// The visible entities that show a cached animation.
    std::vector<ZelEntity*> shown(const std::string& animation) const;
    /// Where the face of the one button with that animation is drawn.
    Point faceOf(const std::string& animation) const;
    bool hears(const std::string& sound) const;
    /// The value under a key of a store, as it is on disk.
    std::string stored(const std::string& store, const std::string& key) const;

    template <class Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(StateManager::currScreen.get());
    }

private:
    void bindHost();
};

template <class Object>
std::vector<Object*> all() {
    std::vector<Object*> found;
    G::forEach<Object>([&](Object& object) { found.push_back(&object); });
    return found;
}

}  // namespace game
