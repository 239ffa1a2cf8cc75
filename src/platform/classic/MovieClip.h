#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/classic/Sprite.h"

namespace platform::classic {

class Playhead;

/// A sprite with frames, counted from 1. Every layer of a symbol but a text is a clip, the groups and
/// drawings being clips of one frame. A clip made by hand has one empty frame.
class MovieClip : public Sprite {
public:
    MovieClip();
    ~MovieClip() override;

    /// The symbol of which this is an instance, else "MovieClip".
    const std::string& symbolName() const;

    int totalFrames() const;
    int currentFrame() const { return _currentFrame; }
    /// A frame out of range means the nearest one. Nested clips stay where they are.
    void gotoAndStop(int frame);
    /// Goes on by one frame, from the last to the first, and stops. A clip that its parent's timeline holds
    /// on a frame stays there.
    void nextFrame();
    /// Until it is stopped, a clip on the stage advances with the stage's frames.
    void stop() { _isPlaying = false; }

protected:
    Rect extent(const Matrix& transform) const override;

private:
    friend class Playhead;
    friend class Stage;

    void showFrame(int frame);
    void advance();

    std::unique_ptr<Playhead> _playhead;
    std::optional<Rect> _box;  // what a clip laid out at a size stands for; its ink may overhang
    int _currentFrame = 1;
    bool _isPlaying = true;
    bool _isHeld = false;
};

}  // namespace platform::classic
