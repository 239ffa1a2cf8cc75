#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundChannel.h"
#include "platform/net/Fetch.h"

namespace platform {

/// An Ogg Vorbis recording that can be played any number of times, also at once.
class Sound {
public:
    /// Keeps a copy of the bytes. Throws std::runtime_error when they are no such recording.
    static std::shared_ptr<Sound> fromBytes(std::string_view bytes);
    /// Fetches it from the web or the app's folder. A channel started meanwhile begins when it has arrived,
    /// and completes at once if it never does.
    static std::shared_ptr<Sound> fromAddress(const std::string& address);

    /// Plays from `startMs` to the end, `loops` times in all and at least once, for as long as the channel
    /// is held and the current domain runs.
    [[nodiscard]] std::shared_ptr<SoundChannel> play(double startMs, int loops, SoundTransform transform);

private:
    void finishLoading(const Reply& reply);

    std::shared_ptr<const Recording> _recording;
    bool _isLoading = false;
    Fetch _fetch;
    std::vector<std::weak_ptr<SoundChannel>> _waiting;
};

}  // namespace platform
