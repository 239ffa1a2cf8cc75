#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/objects/LevelObject.h"

namespace game {

class Box;

/// The values that nearly every part of the game reads or writes.
class G {
public:
    G() = delete;

    /// Adds the frame's real duration to both clocks.
    static void update();
    static void dispose();

    /// Makes a level object and appends it to `objects`.
    template <class Object, class... Arguments>
    static std::shared_ptr<Object> spawn(Arguments&&... arguments) {
        auto object = std::make_shared<Object>(std::forward<Arguments>(arguments)...);
        objects.push_back(object);
        return object;
    }

    /// The level's first object of a class, or null.
    template <class Object>
    static Object* first() {
        for (const auto& object : objects) {
            if (auto* found = dynamic_cast<Object*>(object.get())) return found;
        }
        return nullptr;
    }

    /// Calls the function with each of the level's objects of a class, in order.
    template <class Object, class Function>
    static void forEach(Function function) {
        for (const auto& object : objects) {
            if (auto* found = dynamic_cast<Object*>(object.get())) function(*found);
        }
    }

    /// The game waits for its host before it runs, and may ask it for adverts.
    static inline bool QVAPIEnabled = false;
    static inline bool isFreeVersion = false;

    /// The level's objects and, once more, its balks, in the order in which they were made.
    static inline std::vector<std::shared_ptr<LevelObject>> objects;
    static inline std::vector<std::shared_ptr<Box>> woodBalks;

    /// Seconds for which the game has run, menus included.
    static inline double time = 0;
    static inline double totalTime = 0;
    /// The player has acted in this attempt.
    static inline bool isBeginingLevel = false;
    /// Restarts of a level since the game was started.
    static inline int totalDeaths = 0;
};

}  // namespace game
