/*
 * Pins down what callers may rely on in signals: which listeners a dispatch reaches, in what
 * order, and what happens when a listener changes the signal while it runs. ZelTypedSignal runs
 * the newest listener first, while ZelDeluxeSignal goes by priority and passes events up through
 * parent entities. ZelSignal checks listeners and values at run time, so its test compares error
 * texts, where "no error" means that the call did not throw. Ear and Relay record what reaches
 * them, and Ping is the event that travels.
 */
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Framework.h"
#include "zelkova/signals/ZelDeluxeSignal.h"
#include "zelkova/signals/ZelTypedSignal.h"

namespace zelkova {
namespace {

struct Ear {
    void hear(int value) { heard.push_back(value); }
    void hearDouble(int value) { heard.push_back(2 * value); }

    std::vector<int> heard;
};

void ignore(int /*value*/) {}

TEST(Signal, KnowsAListenerByItsObjectAndMethod) {
    ZelTypedSignal<int> signal;
    Ear first;
    Ear second;
    const auto binding = signal.add(&first, &Ear::hear);
    // Adding the same object and method again gives back the first binding and no second entry.
    // The four counted below are two methods on first, one on second and the free function.
    EXPECT_EQ(signal.add(&first, &Ear::hear), binding);
    signal.add(&first, &Ear::hearDouble);
    signal.add(&second, &Ear::hear);
    EXPECT_EQ(signal.add(ignore), signal.add(&ignore));
    EXPECT_EQ(signal.numListeners(), 4U);
    signal.dispatch(1);

    EXPECT_EQ(signal.remove(&first, &Ear::hear), binding);
    EXPECT_EQ(signal.remove(&first, &Ear::hear), nullptr);
    EXPECT_NE(signal.remove(ignore), nullptr);
    signal.dispatch(5);
    // The newest listener runs first, so dispatch(1) gives first a 2 from hearDouble and then a 1
    // from hear. With hear removed, dispatch(5) adds just the 10.
    EXPECT_THAT(first.heard, ElementsAre(2, 1, 10));
    EXPECT_THAT(second.heard, ElementsAre(1, 5));
}

TEST(Signal, RunsTheListenersThatWereThereWhenTheDispatchBegan) {
    ZelTypedSignal<> signal;
    std::string order;
    signal.add([&] { order += 'a'; });
    const auto removed = signal.add([&] { order += 'b'; });
    signal.addInstant([&] {
        order += 'c';
        removed->remove();
        signal.add([&] {
            order += 'd';
            signal.clear();
        });
    });
    for (int count = 0; count < 3; ++count) {
        signal.dispatch();
        order += '|';
    }
    // The first dispatch runs c, b and a: b although c has just removed it, and not d, which was
    // added too late. The second runs d and then a, although d clears the signal in between. The
    // third finds nothing left.
    EXPECT_EQ(order, "cba|da||");
}

TEST(Signal, DropsAOneShotListenerBeforeItRunsUnlessItIsDisabled) {
    ZelTypedSignal<> signal;
    const auto binding = signal.addInstant([] { throw std::runtime_error("failed"); });
    binding->setEnabled(false);
    // While disabled, the one-shot listener neither runs nor is used up, so it is still counted
    // afterwards.
    signal.dispatch();
    EXPECT_EQ(signal.numListeners(), 1U);

    binding->setEnabled(true);
    // The exception leaves dispatch(), yet the listener is already gone, so a failing one-shot
    // does not get a second run.
    EXPECT_EQ(errorOf([&] { signal.dispatch(); }), "failed");
    EXPECT_EQ(signal.numListeners(), 0U);
}

TEST(Signal, MayBeDestroyedOrFreedByItsOwnListener) {
    for (const bool isFreed : {false, true}) {
        auto signal = std::make_unique<ZelTypedSignal<int>>();
        Ear later;
        std::string survived;
        // Added first, so its turn comes second. It must not hear the value once the listener
        // below has destroyed or freed the signal.
        const auto binding = signal->addInstant(&later, &Ear::hear);
        // A hundred characters do not fit in the small buffer inside a usual string, so the
        // capture has heap memory of its own. Reading it after the signal is gone shows that the
        // running closure is kept alive until it returns.
        signal->add([&, captured = std::string(100, 'x')](int) {
            signal->clear();
            isFreed ? signal.reset() : signal->destroy();
            survived = captured;
        });
        signal->dispatch(1);
        // The binding outlives the signal's listeners, and in the second round the signal itself,
        // so remove() has to work without them.
        binding->remove();
        EXPECT_EQ(survived.size(), 100U);
        EXPECT_THAT(later.heard, IsEmpty());
    }
}

TEST(Signal, ChecksListenersAndValuesAtRunTime) {
    ZelSignal signal({ZelClass::of<ZelEntity>(), ZelClass::of<double>()});
    std::vector<ZelEntity*> received;
    const ZelListener listener([&](ZelEntity* entity, double) { received.push_back(entity); });
    signal.add(listener);
    const auto dispatch = [&](std::vector<ZelValue> values) {
        return errorOf([&] { signal.dispatch(values); });
    };

    ZelButton button;
    // A surplus value is accepted and a whole number passes for a double. In the next line null
    // passes for an entity.
    EXPECT_EQ(dispatch({button, 1, "extra"}), "no error");
    EXPECT_EQ(dispatch({nullptr, 0.5}), "no error");
    EXPECT_EQ(dispatch({button}), "Incorrect number of arguments. Expected at least 2 but received 1.");
    EXPECT_EQ(dispatch({"text", 1}), "Value object <text> is not an instance of <[class ZelEntity]>.");
    EXPECT_EQ(dispatch({button, button}),
              "Value object <[object ZelButton]> is not an instance of <[class Number]>.");
    // Just the two accepted dispatches got through to the listener; the rejected ones failed
    // before calling it.
    EXPECT_THAT(received, ElementsAre(&button, nullptr));

    const auto tooShort = [](ZelEntity*) {};
    EXPECT_EQ(errorOf([&] { signal.add(tooShort); }),
              "Listener has 1 argument but it needs to be 2 to math the signals value classes.");
    EXPECT_EQ(errorOf([&] { signal.add({}); }), "Given listener is null.");
    EXPECT_EQ(errorOf([&] { signal.addInstant(listener); }),
              "You cannot addOnce() then add() the same listener without removing the relationship first.");
    EXPECT_EQ(errorOf([&] { ZelSignalBinding{listener}; }),
              "Internal signal reference has not been set yet.");
    EXPECT_THROW(signal.setValueClasses({nullptr}), std::invalid_argument);
    // None of the refused registrations left a listener behind.
    EXPECT_EQ(signal.numListeners(), 1U);

    // With strict off, a listener may take fewer values than the signal has classes, and
    // dispatching to it works. Making its binding strict repeats the check, which then throws.
    signal.strict = false;
    const auto lenient = signal.add(tooShort);
    EXPECT_EQ(dispatch({button, 1}), "no error");
    EXPECT_THROW(lenient->setStrict(true), std::invalid_argument);
}

TEST(DeluxeSignal, RunsHigherPrioritiesFirstAndEqualsInTheirOrder) {
    ZelDeluxeSignal signal;
    std::string order;
    for (const auto& [name, priority] : {std::pair('a', 0), {'b', 5}, {'c', 5}, {'d', 1}}) {
        // The name is copied into the listener because the list that the loop runs over no longer
        // exists when the signal is dispatched.
        signal.addWithPriority([&order, name = name] { order += name; }, priority);
    }
    signal.dispatch();
    // Priority 5 comes first, with b before c as they were added, then d with 1 and a with 0.
    EXPECT_EQ(order, "bcda");

    ZelEntity target;
    signal.setTarget(&target);
    // Setting a target dropped the four listeners.
    EXPECT_EQ(signal.numListeners(), 0U);
}

class Ping : public IEvent {
public:
    ZelBasic* target() const override { return _target; }
    void setTarget(ZelBasic* target) override { _target = target; }
    ZelBasic* currentTarget() const override { return _currentTarget; }
    void setCurrentTarget(ZelBasic* target) override { _currentTarget = target; }
    ZelDeluxeSignal* signal() const override { return nullptr; }
    void setSignal(ZelDeluxeSignal* /*signal*/) override {}
    bool bubbles() const override { return true; }
    void setBubbles(bool /*bubbles*/) override {}
    // The clone starts without a target; the dispatch that uses it has to set one.
    std::unique_ptr<IEvent> clone() const override { return std::make_unique<Ping>(); }

private:
    ZelBasic* _target = nullptr;
    ZelBasic* _currentTarget = nullptr;
};

struct Relay : ZelEntity {
    // The result tells the dispatch whether the event may go on to the next parent.
    bool onEventBubbled(IEvent& event) override {
        heard += event.currentTarget() == this ? 1 : 0;
        return passesOn;
    }

    bool passesOn = true;
    int heard = 0;
};

TEST(DeluxeSignal, BubblesAnEventUpToTheParentThatStopsItAndClonesAUsedOne) {
    const auto top = std::make_shared<Relay>();
    const auto barrier = top->add(std::make_shared<Relay>());
    const auto middle = barrier->add(std::make_shared<Relay>());
    const auto source = middle->add(std::make_shared<Relay>());
    barrier->passesOn = false;

    Ping event;
    const std::array<ZelValue, 1> values{event};
    ZelDeluxeSignal(source.get(), {ZelClass::of<IEvent>()}).dispatch(values);
    // The event starts at source, which is not asked itself. Then middle passes it on, and barrier
    // hears it but stops it, so top stays at 0.
    EXPECT_THAT((std::array{source->heard, middle->heard, barrier->heard, top->heard}),
                ElementsAre(0, 1, 1, 0));

    ZelDeluxeSignal other(top.get());
    // The event already has source as its target, so this dispatch has to send a clone aimed at
    // top and leave the original as it was.
    other.add([&](Ping& received) { top->heard = &received != &event && received.target() == top.get(); });
    other.dispatch(values);
    EXPECT_EQ(top->heard, 1);
    EXPECT_EQ(event.target(), source.get());
}

}  // namespace
}  // namespace zelkova
