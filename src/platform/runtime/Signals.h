#pragma once

namespace platform {

/// From now on SIGINT and SIGTERM do what closing the window does, at the next frame.
void closeOnSignals();

/// Whether such a signal has come since this was last asked.
bool takeCloseSignal();

}  // namespace platform
