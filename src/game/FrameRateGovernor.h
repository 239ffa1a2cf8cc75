#pragma once

namespace game {

/// Brings the frame rate down to what a slow device achieves, lets it climb back, and scales time so that
/// animations keep their pace at any rate.
class FrameRateGovernor {
public:
    FrameRateGovernor() = delete;

    /// Once a running frame.
    static void update();
    /// Starts again from the full rate. The long frame in which a screen is built is so never measured.
    static void restart();

private:
    /// Frames since the rate was last judged.
    static inline int _cntrrR = 0;
};

}  // namespace game
