// A module that uses a little of everything, for the loader's tests.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/audio/Sound.h"
#include "platform/classic/Stage.h"
#include "platform/modules/ModuleContext.h"
#include "platform/runtime/Runtime.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;

// Starts things that go on after the call: a sound, a repeating timer, a listener on the stage and
// a child of the stage. It takes none of them back itself, which leaves that to the unloading.
class Probe : public classic::Sprite {
public:
    void start(const std::string& soundBytes) {
        _channel = Sound::fromBytes(soundBytes)->play(0, 1, {});
        _channel->setOnComplete([] { trace("probe: sound ended"); });
        _ticker.start();
        // The probe has to be on a stage by now. The listener and the badge go to the stage,
        // outside the probe's own branch, so taking the probe off would not remove them.
        stage()->addEventListener(classic::Stage::kEnterFrame, [] { trace("probe: frame"); });

        const auto badge = std::make_shared<Sprite>();
        badge->graphics().beginFill(0xFF0000);
        badge->graphics().drawRect(0, 0, 10, 10);
        stage()->addChild(badge);
    }

private:
    std::shared_ptr<SoundChannel> _channel;
    Timer _ticker{100ms, Timer::Mode::repeating, [] { trace("probe: tick"); }};
};

}  // namespace

// An inline function's static is the kind that can pin a module in memory.
inline int countLoad() {
    static int loads = 0;
    return ++loads;
}

MIRELOP_MODULE(context) {
    // Being static, it can be used by the operations below without a capture, and it lives on
    // after this function has returned.
    static const auto probe = std::make_shared<Probe>();
    static int loads = countLoad();
    context.setRoot(probe);
    context.setFrameRate(24);

    NamedObject& statics = context.defineClass("test.Probe");
    statics.defineField("loads", loads);
    statics.defineOperation("start", [](const std::string& soundBytes) { probe->start(soundBytes); });
    statics.defineOperation("failSoon", [] {
        struct Failure : std::runtime_error {
            using runtime_error::runtime_error;
        };
        // Posted, so that the error comes out of the loop and not out of the call to failSoon. Its
        // type belongs to this module, whose code must stay loaded while the error is handled.
        Runtime::current().loop().post([] { throw Failure("on purpose"); });
    });
    statics.defineOperation("quitSoon", [](const Value::Function& quit) {
        // The task holds its own copy of quit, as the argument may be gone when it runs. The
        // module unloads within quit, yet the next line is still its code, so the code has to stay
        // mapped until the task returns.
        Runtime::current().loop().post([quit] {
            quit({});
            trace("probe: still running after its quit");
        });
    });
}
