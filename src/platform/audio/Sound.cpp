/*
 * Makes sounds from bytes at hand or from an address, and starts channels on them. While a fetch
 * is under way, `play` only queues the channel, and `finishLoading` begins the queued ones.
 */
#include "platform/audio/Sound.h"

#include <stdexcept>
#include <utility>

#include "platform/audio/Recording.h"
#include "platform/runtime/Runtime.h"

namespace platform {

std::shared_ptr<Sound> Sound::fromBytes(std::string_view bytes) {
    auto sound = std::make_shared<Sound>();
    sound->_recording = std::make_shared<Recording>(std::string(bytes));
    return sound;
}

std::shared_ptr<Sound> Sound::fromAddress(const std::string& address) {
    auto sound = std::make_shared<Sound>();
    sound->_isLoading = true;
    sound->_fetch = Fetch({.address = address, .reach = Reach::webAndAppFiles},
                          [&sound = *sound](const Reply& reply) { sound.finishLoading(reply); });
    return sound;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    auto channel = std::make_shared<SoundChannel>(startMs, loops, transform);
    if (_isLoading) {
        // The queue holds weak pointers, so a channel that its holder drops before the sound
        // arrives is not started.
        _waiting.push_back(channel);
    } else {
        channel->begin(_recording);
    }
    return channel;
}

void Sound::finishLoading(const Reply& reply) {
    _isLoading = false;
    try {
        // A failed fetch and unreadable bytes end in the same handler, and `_recording` stays
        // null. The channels are begun even so, since that is how they come to complete.
        if (reply.error) throw std::runtime_error(*reply.error);
        _recording = std::make_shared<Recording>(reply.body);
    } catch (const std::runtime_error& error) {
        trace(std::string("A sound failed to load: ") + error.what());
    }
    for (const auto& waiting : std::exchange(_waiting, {})) {
        if (const auto channel = waiting.lock()) channel->begin(_recording);
    }
}

}  // namespace platform
