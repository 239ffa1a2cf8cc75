#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/Voice.h"

namespace platform {

/// Feeds the sound device with the sum of the voices. Without a device it carries on in silence.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Null when there is no device.
    std::shared_ptr<Voice> play(const std::shared_ptr<const Recording>& recording, Duration start, int loops,
                                SoundTransform transform);

private:
    static void fill(void* self, std::uint8_t* stream, int byteCount);

    std::uint32_t _device = 0;
    std::vector<std::shared_ptr<Voice>> _voices;
};

}  // namespace platform
