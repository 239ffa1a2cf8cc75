#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/Voice.h"
#include "platform/runtime/Timer.h"

namespace platform {

/// Feeds the sound device with the sum of the voices. Without a device it carries on in silence.
///
/// An open device asks for samples forty times a second, so it is closed while the app is silent in the
/// background. The voices keep their time meanwhile.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Null when there is no device.
    std::shared_ptr<Voice> play(const std::shared_ptr<const Recording>& recording, Duration start, int loops,
                                SoundTransform transform);
    /// Opens the device again if it was closed for silence.
    void wake();

private:
    void openDevice();
    void restIfSilent();
    static void fill(void* self, std::uint8_t* stream, int byteCount);

    bool _hasSystem = false;
    std::uint32_t _device = 0;
    Timer _silenceCheck;
    std::optional<Duration> _restingSince;
    std::vector<std::shared_ptr<Voice>> _voices;
};

}  // namespace platform
