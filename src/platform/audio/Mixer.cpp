/*
 * Mixes the playing voices into the sound device and closes the device while nothing is to be
 * heard. `play` adds voices on the caller's side, while SDL calls `fill` on its own audio thread,
 * so the voice list is shared and changes to it need the device lock. A repeating timer runs
 * `restIfSilent`, which notes when the rest began, and `wake` uses that time to bring the voices
 * up to date before it reopens the device.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <span>
#include <utility>

#include <SDL.h>

#include "platform/runtime/Application.h"
#include "platform/runtime/DeviceInput.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

constexpr int kBufferSamples = 1024;  // 23 ms
constexpr std::chrono::seconds kSilenceCheckInterval{1};

const Clock& runClock() {
    return Runtime::current().loop().clock();
}

}  // namespace

Mixer::Mixer() : _silenceCheck(kSilenceCheckInterval, Timer::Mode::repeating, [this] { restIfSilent(); }) {
    // A run on a virtual clock opens no device. The subsystem is shut down later only if it was
    // started here.
    _hasSystem = !runClock().isVirtual() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (_hasSystem) openDevice();
}

Mixer::~Mixer() {
    // Closing the device ends the callbacks, which must happen before the voice list is destroyed.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_hasSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Voice> Mixer::play(const std::shared_ptr<const Recording>& recording, Duration start,
                                   int loops, SoundTransform transform) {
    // A resting mixer has no device either, so it must be woken before the test below can mean
    // that there is none.
    wake();
    if (_device == 0) return nullptr;
    auto voice = std::make_shared<Voice>(recording, start, loops, transform);
    // `fill` walks this list, and both the erasing and the adding can move its elements.
    SDL_LockAudioDevice(_device);
    std::erase_if(_voices, [](const auto& other) { return other->isFinished(); });
    _voices.push_back(voice);
    SDL_UnlockAudioDevice(_device);
    return voice;
}

void Mixer::wake() {
    if (!_restingSince) return;
    // No lock is needed, since no callback runs while the device is closed.
    for (const auto& voice : _voices) voice->skip(runClock().now() - *_restingSince);
    _restingSince.reset();
    openDevice();
}

void Mixer::openDevice() {
    const SDL_AudioSpec format{.freq = Voice::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferSamples,
                               .callback = fill,
                               .userdata = this};
    // No format changes are allowed, so SDL converts where the hardware differs and `fill` can
    // count on stereo floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) return;
    // SDL opens a device paused.
    SDL_PauseAudioDevice(_device, 0);
    _silenceCheck.start();
}

void Mixer::restIfSilent() {
    // With no voices at all the first condition holds too, so an idle mixer also rests.
    if (!std::ranges::all_of(_voices, &Voice::isSilent) || Application::current().input().isActive()) return;
    _silenceCheck.stop();
    _restingSince = runClock().now();
    // Setting `_device` to 0 keeps the destructor from closing it a second time.
    SDL_CloseAudioDevice(std::exchange(_device, 0));
}

void Mixer::fill(void* self, std::uint8_t* stream, int byteCount) {
    const std::span buffer(reinterpret_cast<StereoSample*>(stream), byteCount / sizeof(StereoSample));
    // The voices are summed on top of what is in the buffer, so it must start at zero.
    std::fill(buffer.begin(), buffer.end(), StereoSample{});
    for (const auto& voice : static_cast<Mixer*>(self)->_voices) voice->mixInto(buffer);
    for (StereoSample& sample : buffer) {
        // Clamping waits until all voices are in: 0.8 and 0.7 add up to 1.5, which becomes 1.
        sample = {std::clamp(sample.left, -1.0F, 1.0F), std::clamp(sample.right, -1.0F, 1.0F)};
    }
}

}  // namespace platform
