#pragma once

namespace platform {

/// Keeps SDL's video running, on the desktop's display or on none, while a window needs it.
class SdlVideo {
public:
    /// Throws std::runtime_error.
    explicit SdlVideo(bool isOffscreen);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

}  // namespace platform
