/*
 * Checks the order, reach and lifetime of event listeners. Listeners made by note() add one mark
 * each to a shared string, so the string shows which ones ran and in what order. Nodes linked by
 * their parent pointers make the path for capturing and bubbling, and domains decide where a
 * listener's error goes and when it falls silent.
 */
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/EventDispatcher.h"

namespace platform {
namespace {

constexpr EventType<Event> kPing{"ping"};

// The parent is not owned, so it has to outlive any dispatch that passes through it.
struct Node : EventDispatcher {
    EventDispatcher* eventParent() const override { return parent; }
    Node* parent = nullptr;
};

class EventDispatcherTest : public testing::Test {
protected:
    // Every call makes a listener of its own; to add the same one twice or to remove it, keep the
    // result.
    Listener<Event> note(char mark) {
        return [this, mark] { heard += mark; };
    }

    std::string heard;
    std::shared_ptr<Node> node = std::make_shared<Node>();
};

TEST_F(EventDispatcherTest, RunsEachListenerOnceByPriorityThenAge) {
    // Adding it again neither doubles it nor moves it behind c, so the first dispatch gives abc;
    // without it the second gives ac.
    const auto twice = note('b');
    node->addEventListener(kPing, twice);
    node->addEventListener(kPing, note('c'));
    node->addEventListener(kPing, twice);
    node->addEventListener(kPing, note('a'), {.priority = 1});
    node->dispatchEvent(Event(kPing));
    node->removeEventListener(kPing, twice);
    node->dispatchEvent(Event(kPing));
    EXPECT_EQ(heard, "abcac");
}

TEST_F(EventDispatcherTest, CapturesDownwardsAndBubblesUpwardsUntilStopped) {
    const auto root = std::make_shared<Node>();
    node->parent = root.get();
    root->addEventListener(kPing, note('v'), {.useCapture = true});
    root->addEventListener(kPing, note('^'));
    node->addEventListener(kPing, note('o'));
    // This bubbles and gives vo^. The next does not bubble but is still captured on the way down,
    // giving vo. The third is stopped at the node after o, so ^ is missing again, and it returns
    // false because its default was prevented.
    EXPECT_TRUE(node->dispatchEvent(Event(kPing, true)));
    EXPECT_TRUE(node->dispatchEvent(Event(kPing)));
    node->addEventListener(kPing, [](Event& event) {
        event.preventDefault();
        event.stopPropagation();
    });
    EXPECT_FALSE(node->dispatchEvent(Event(kPing, true, true)));
    EXPECT_EQ(heard, "vo^vovo");
}

TEST_F(EventDispatcherTest, AWeakListenerGoesWithItsOwnerEvenDuringADispatch) {
    // This variable holds the only strong reference, so emptying it ends the listener.
    auto weak = note('w');
    node->addEventListener(kPing, weak, {.weak = true});
    node->dispatchEvent(Event(kPing));
    // Its higher priority lets this run first, and w falls silent in the dispatch already under
    // way.
    node->addEventListener(kPing, [&] { weak = {}; }, {.priority = 1});
    node->dispatchEvent(Event(kPing));
    EXPECT_EQ(heard, "w");
}

TEST_F(EventDispatcherTest, ADispatchOutlastsItsDispatcherAndAThrowingListener) {
    Domain domain;
    const Domain::Scope scope(domain);
    domain.setErrorHandler([&](const std::exception& error) { heard += error.what(); });
    // This drops the last owner of the node in the middle of its dispatch; the two listeners after
    // it must still get their turn.
    node->addEventListener(kPing, [&] { node.reset(); });
    node->addEventListener(kPing, [] { throw std::runtime_error("!"); });
    node->addEventListener(kPing, note('z'));
    node->dispatchEvent(Event(kPing));
    EXPECT_EQ(heard, "!z");
}

TEST_F(EventDispatcherTest, ListenersFallSilentWhenTheirDomainStopsAndAreFreedAtItsRelease) {
    const auto captured = std::make_shared<int>();
    Domain domain;
    {
        const Domain::Scope scope(domain);
        // The copy of captured lives as long as this listener, so its use count tells when the
        // listener is freed.
        node->addEventListener(kPing, [&, captured] { domain.stop(); });
        node->addEventListener(kPing, note('x'));
    }
    node->dispatchEvent(Event(kPing));
    // The domain stopped one listener earlier in the same dispatch, so x is not heard.
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(node->hasEventListener(kPing));
    domain.release();
    EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace platform
