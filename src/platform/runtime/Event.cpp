#include "platform/runtime/Event.h"

namespace platform {

Event::~Event() = default;

}  // namespace platform
