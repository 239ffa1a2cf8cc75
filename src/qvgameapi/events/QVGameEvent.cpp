/*
 * Writes an event's type, flags and phase as one line of text; like `clone`, it leaves `platform`
 * out.
 */
#include "qvgameapi/events/QVGameEvent.h"

#include <sstream>

namespace qvgameapi {

std::string QVGameEvent::toString() const {
    std::ostringstream text;
    text << std::boolalpha << "[QVGameEvent type=\"" << type() << "\" bubbles=" << bubbles()
         << " cancelable=" << cancelable() << " eventPhase=" << static_cast<int>(eventPhase()) << "]";
    return text.str();
}

}  // namespace qvgameapi
