#pragma once

namespace game {

class BasicObject;

/// What a level object hangs on its fixture so that its touches are tracked.
struct UserData {
    /// One of the categories of `Contacts`.
    int name = 0;
    /// 1 for a sticky platform.
    int id = 0;
    BasicObject* self = nullptr;
};

}  // namespace game
