#pragma once

// The platform's display classes, for headers that only name them.

namespace platform {
class Loader;
class WebView;
}  // namespace platform

namespace platform::classic {
class DisplayObject;
class KeyboardEvent;
class Sprite;
class Stage;
class TextField;
}  // namespace platform::classic

namespace qvgamewrapper {
namespace classic = platform::classic;
}  // namespace qvgamewrapper
