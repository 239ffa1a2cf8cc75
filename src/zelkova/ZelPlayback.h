#pragma once

#include <string>

#include "zelkova/ZelAnimationSet.h"

namespace zelkova {

/// Plays the current animation of a set, for actors and masks. Frames are counted from 1.
class ZelPlayback : public ZelAnimationSet {
public:
    virtual void removeAnimation(const std::string& key);
    virtual void clearAnimations();

    void play() { _playing = true; }
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    void gotoAndStop(double frame);
    void gotoAndPlay(double frame);
    void playRandomFrame();
    /// One frame on or back, or with `useSpeed` as far as an update goes. They do not stop at the ends.
    void nextFrame(bool useSpeed = false);
    void prevFrame(bool useSpeed = false);

    /// Fractional while playing.
    double currentFrame = 1;
    int totalFrames = 0;
    bool reverse = false;
    bool repeat = true;
    /// Frames an update, at a time scale of 1.
    double animationSpeed = 1;

protected:
    /// Takes the origin and the size from the frame of that index, counted from 0.
    virtual void calcFrame(int index) = 0;
    virtual void dispatchComplete() = 0;

    void rewind();
    void updateAnimation();
    void gotoFrame(double frame);
    /// The index of the frame that a counter stands for.
    int frameIndex(double frame) const;

private:
    void animComplete();
    void forgetCurrentAnimation();

    bool _playing = false;
    int _prevFrame = -1;
};

}  // namespace zelkova
