#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/classic/Sprite.h"
#include "platform/net/Fetch.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/NamedObject.h"

namespace platform {

class CodeModule;

/// Shows a picture, an artwork module or a code module as its one child. A load ends, always from the event
/// loop, in `kComplete` or `ErrorEvent::kLoadError`; a code module's errors come as `kUncaughtError`.
class Loader : public classic::Sprite {
public:
    static constexpr EventType<Event> kComplete{"complete"};

    /// What the loader accepts. It tells by the bytes, and runs them only when it was made for code.
    enum class Content : std::uint8_t { picture, pictureOrArtwork, code };

    explicit Loader(Content accepted) : _accepted(accepted) {}
    ~Loader() override;

    /// First unloads what was there.
    void load(const Request& request);

    /// Abandons a load, removes the content and stops a module's timers, listeners and sounds. The module may
    /// be the caller: its code is released only once the stack has unwound.
    void unloadAndStop();

    /// Null until a load has completed. A code module's root is not to be kept beyond `unloadAndStop`.
    const std::shared_ptr<classic::DisplayObject>& content() const { return _content; }
    /// A picture's size, or that of the artwork's first frame.
    Size declaredSize() const { return _declaredSize; }
    double declaredFrameRate() const;
    /// A class of the code module; null when it has none of that name.
    std::shared_ptr<NamedObject> findClass(std::string_view qualifiedName) const;

private:
    void finish(const Reply& reply);
    std::shared_ptr<classic::DisplayObject> startCode(std::string_view bytes);
    std::shared_ptr<classic::DisplayObject> decode(std::string_view bytes) const;

    Content _accepted;
    Fetch _fetch;
    std::shared_ptr<CodeModule> _module;
    std::shared_ptr<classic::DisplayObject> _content;
    Size _declaredSize;
};

}  // namespace platform
