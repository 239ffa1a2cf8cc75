#pragma once

#include <vector>

#include <box2d/b2_math.h>

class b2Contact;

namespace game {

class BasicObject;

/// What a level object hangs on its fixture so that its touches are tracked.
struct UserData {
    /// One of the categories of `Contacts`.
    int name = 0;
    /// 1 for a sticky platform.
    int id = 0;
    BasicObject* self = nullptr;

    // An object's own notes on its touches. No rule reads them.

    int type = 0;
    int k = 0;
    bool collided = false;
    bool freeFlight = true;
    std::vector<const BasicObject*> stack{};
    std::vector<const b2Contact*> uids{};
    b2Vec2 normalPlane{0, 0};
};

}  // namespace game
