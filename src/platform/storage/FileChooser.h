#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Timer.h"

namespace platform {

/// Has the player choose a file in the desktop's own dialogue, zenity or kdialog, while the app runs on.
/// The dialogue closes, unanswered, when the chooser is destroyed or its domain stops.
class FileChooser : private Domain::Member {
public:
    struct Filter {
        std::string description;
        /// Such as "*.csv".
        std::string pattern;
    };

    /// Receives the path, or none when the choice was cancelled. It may destroy the chooser.
    using Handler = Callback<void(const std::optional<std::string>& path)>;

    FileChooser();
    ~FileChooser() override;

    /// Takes the place of a choice that is under way. The answer always comes from the event loop. Where
    /// there is no dialogue, as on the virtual clock, it is a cancelled choice.
    void browse(const Filter& filter, Handler onAnswer);

private:
    class Dialogue;

    void poll();
    void close();
    void onDomainStop() override { close(); }

    std::unique_ptr<Dialogue> _dialogue;
    Handler _onAnswer;
    Timer _pollTimer;
};

}  // namespace platform
