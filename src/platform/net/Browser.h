#pragma once

#include <string>

namespace platform {

/// Hands a link to the desktop, which opens it in its browser or in the app registered for its scheme, and
/// writes "browser: " and the link to the trace channel. A run without a window only writes the line.
///
/// Links come from servers. Only the web's schemes and the app stores' are opened; any other link is
/// refused: the result is false, and the line begins "browser refused: ".
bool openInBrowser(const std::string& link);

}  // namespace platform
