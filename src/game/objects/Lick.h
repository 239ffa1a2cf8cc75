#pragma once

#include <memory>

#include "game/Scene.h"

namespace game {

/// How the monster welcomes its eye, in a level and on the main menu: a while into its victory the tongue
/// plays once, and leaves a drop of slobber that runs down.
class Lick {
public:
    Lick(Point position, int tag);
    Lick(const Lick&) = delete;
    Lick& operator=(const Lick&) = delete;

    void Destroy();

    /// Starts the tongue, once, when the monster's victory has come far enough.
    void follow(const ZelActor& monster);
    /// Moves the drop by one frame, if it is running.
    void drip();
    bool hasRunDown() const;
    /// Leaves the drop where it is.
    void stop() { lickFrameCounter = -1; }

    std::shared_ptr<ZelActor> TongueAnimation;
    std::shared_ptr<ZelActor> lickStuff;
    /// Frames for which the drop has run; -1 while it does not.
    int lickFrameCounter = -1;

private:
    void TongueAnimationComplete(ZelActor& tongue);
};

}  // namespace game
