#include "platform/audio/Mixer.h"

#include <algorithm>

#include <SDL.h>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

constexpr int kBufferSamples = 1024;  // 23 ms

}  // namespace

Mixer::Mixer() {
    if (Runtime::current().loop().clock().isVirtual() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec format{.freq = Voice::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferSamples,
                               .callback = fill,
                               .userdata = this};
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, 0);
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mixer::~Mixer() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Voice> Mixer::play(const std::shared_ptr<const Recording>& recording, Duration start,
                                   int loops, SoundTransform transform) {
    if (_device == 0) return nullptr;
    auto voice = std::make_shared<Voice>(recording, start, loops, transform);
    SDL_LockAudioDevice(_device);
    std::erase_if(_voices, [](const auto& other) { return other->isFinished(); });
    _voices.push_back(voice);
    SDL_UnlockAudioDevice(_device);
    return voice;
}

void Mixer::fill(void* self, std::uint8_t* stream, int byteCount) {
    const std::span buffer(reinterpret_cast<StereoSample*>(stream), byteCount / sizeof(StereoSample));
    std::fill(buffer.begin(), buffer.end(), StereoSample{});
    for (const auto& voice : static_cast<Mixer*>(self)->_voices) voice->mixInto(buffer);
    for (StereoSample& sample : buffer) {
        sample = {std::clamp(sample.left, -1.0F, 1.0F), std::clamp(sample.right, -1.0F, 1.0F)};
    }
}

}  // namespace platform
