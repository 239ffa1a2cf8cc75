/*
 * Plays a solution frame by frame and judges how it stands. attempt performs the inputs that are
 * due, waits one frame and has look read the live game objects into a fresh Outcome, until the
 * level is won or lost or patience runs out. attemptAside does the same in a forked child and gets
 * the Outcome back through shared memory. Both expect a level already built, with its hero and
 * monster present.
 */
#include "levellab/Attempt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <box2d/box2d.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/G.h"
#include "game/Units.h"
#include "game/objects/Beetle.h"
#include "game/objects/EyeHero.h"
#include "game/objects/Monster.h"
#include "game/objects/Star.h"
#include "game/objects/ZBox.h"
#include "game/physics/PhysicsSystem.h"
#include "playtest/Player.h"

namespace levellab {
namespace {

using game::G;

constexpr int kFramesOfPatience = 600;
/// The eye lies on the monster's picture when it is this near its sensor, in design units.
constexpr double kNearTheMonster = 25;
/// Design units a frame: slower than this, the eye has come to a stop, or all but.
constexpr double kRestSpeed = 1;

template <class Object>
int countRemaining() {
    int count = 0;
    G::forEach<Object>([&](const Object& object) { count += object.physicsBody != nullptr ? 1 : 0; });
    return count;
}

/// From the circle of the eye's body to the box of the monster's sensor, in design units.
double gapBetween(const game::EyeHero& hero, const game::Monster& monster) {
    const b2Fixture& eye = *hero.physicsBody->GetFixtureList();
    const b2AABB sensor = monster.physicsBody->GetFixtureList()->GetAABB(0);
    const b2Vec2 centre = hero.physicsBody->GetPosition();
    // The clamp gives the point of the box nearest to the centre, or the centre itself when that
    // lies inside; then the distance less the radius is negative and ends as 0. A centre 3 away
    // with a radius of 1 leaves 2, times the scale.
    const b2Vec2 nearest = b2Clamp(centre, sensor.lowerBound, sensor.upperBound);
    const double apart = (centre - nearest).Length() - eye.GetShape()->m_radius;
    return std::max(0.0, apart * game::PhysicsSystem::scale);
}

Outcome look(int frame) {
    const auto* hero = G::first<game::EyeHero>();
    const auto* monster = G::first<game::Monster>();
    if (hero == nullptr || monster == nullptr)
        throw std::runtime_error("The level lacks its hero or its monster.");

    Outcome outcome{.frame = frame,
                    .cloudsLeft = countRemaining<game::ZBox>(),
                    .beetlesLeft = countRemaining<game::Beetle>(),
                    .eye = hero->position(),
                    .gapToMonster = gapBetween(*hero, *monster)};
    // Counts the other way round from countRemaining: a star without a body has been collected.
    G::forEach<game::Star>(
        [&](const game::Star& star) { outcome.stars += star.physicsBody == nullptr ? 1 : 0; });
    // A disabled body marks the end of play, and the monster's changeToSad tells a loss from a
    // win.
    if (!hero->physicsBody->IsEnabled()) {
        outcome.state = monster->changeToSad ? Outcome::State::lost : Outcome::State::won;
    }
    return outcome;
}

/// The threads of this process, or 0 where the system does not say.
int threadCount() {
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
         task.increment(error)) {
        ++count;
    }
    // An error gives 0 even after some threads were counted, and 0 lets attemptAside go ahead.
    return error ? 0 : count;
}

}  // namespace

bool Outcome::isBesideTheMonster() const {
    return state == State::playing && gapToMonster < kNearTheMonster;
}

bool Outcome::isOffSide() const {
    return state == State::playing && eyeSpeed < kRestSpeed && game::isBeyondASide(eye.x);
}

char Outcome::mark() const {
    if (state == State::won) return static_cast<char>('0' + stars);
    if (state == State::lost) return 'x';
    if (isBesideTheMonster()) return '!';
    return isOffSide() ? 'o' : '.';
}

std::string Outcome::text() const {
    const char* verb = state == State::won ? "won" : state == State::lost ? "lost" : "still playing";
    return std::string(verb) + " on frame " + std::to_string(frame) + " with " + std::to_string(stars) +
           " stars, the eye at " + std::to_string(std::lround(eye.x)) + " " +
           std::to_string(std::lround(eye.y)) +
           (isBesideTheMonster() ? ", " + std::to_string(std::lround(gapToMonster)) + " from the monster"
                                 : "") +
           (isOffSide() ? ", at rest off a side" : "");
}

Outcome attempt(const Solution& solution, const Watcher& watcher) {
    const std::vector<std::string> noTrace;
    playtest::Player player(noTrace);
    const auto& inputs = solution.inputs();
    const int lastFrame = (inputs.empty() ? 0 : inputs.back().frame) + kFramesOfPatience;

    auto next = inputs.begin();
    Outcome outcome = look(0);
    while (outcome.state == Outcome::State::playing && outcome.frame < lastFrame) {
        // The inputs must be in order of frame, as this stops at the first that is not yet due.
        // One for frame 5 is performed after the look at frame 5 and before the wait that leads to
        // frame 6.
        for (; next != inputs.end() && next->frame <= outcome.frame; ++next) player.perform(next->command);
        player.wait(1);
        const platform::Point before = outcome.eye;
        // look knows one moment only, so the speed is worked out here from the position before: a
        // move of 3 across and 4 down gives 5.
        outcome = look(outcome.frame + 1);
        outcome.eyeSpeed = std::hypot(outcome.eye.x - before.x, outcome.eye.y - before.y);
        if (watcher) watcher(outcome);
    }
    player.release();
    return outcome;
}

Outcome attemptAside(const Solution& solution) {
    // The copy keeps for ever every lock that another thread held at the fork, the allocator's among them, so
    // a fork beside other threads hangs now and then. This says so every time instead.
    if (threadCount() > 1)
        throw std::logic_error("An attempt cannot be played aside while other threads run.");
    // Mapped once and used again by later calls, each of which waits for its child. MAP_SHARED
    // lets the parent see what the child writes.
    static void* const shared =
        mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const pid_t child = shared != MAP_FAILED ? fork() : -1;
    if (child == 0) {
        try {
            // Just these bytes reach the parent, so Outcome must never hold a pointer to memory of
            // the child's own.
            new (shared) Outcome(attempt(solution));
            // _exit does not flush the stdio buffers copied at the fork, whose text the parent
            // would print again.
            _exit(0);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(1);
        }
    }
    int status = 0;
    // A status other than 0 covers an exit code of 1 and a death by signal alike, so no
    // half-written Outcome is read.
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("An attempt broke off.");
    return *static_cast<Outcome*>(shared);
}

}  // namespace levellab
