#pragma once

namespace qvgamewrapper {

/// Makes the container's root object and puts it on the application's stage, which starts the app.
void start();

}  // namespace qvgamewrapper
