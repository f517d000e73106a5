/*
 * Pins down what happens when objects die or change while others still point at them. A `Ref`, an
 * `Action` and an `Event` subscription are all tied to an `Owner`, and the tests destroy that
 * owner, replace the callable or destroy the event, partly from inside a running call.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "base/Event.h"
#include "support/LogCapture.h"

namespace Halvex {
namespace {

struct Counter : Owner {
    int Total = 0;
    void Add(int amount) { Total += amount; }
};

TEST(Ref, ReadsAsNullAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    // Converted while the target lives, so the later check shows that a reference to the base
    // turns null as well.
    const Ref<Owner> asBase = ref;
    ref->Add(2);
    EXPECT_EQ(counter->Total, 2);

    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(asBase.Get(), nullptr);
    EXPECT_THAT([&] { ref->Add(1); }, testing::ThrowsMessage<NullRefError>(testing::HasSubstr("a Counter that")));
}

TEST(Action, EndsWithItsOwnerAndSurvivesBeingReplacedByItsOwnCall) {
    auto counter = std::make_unique<Counter>();
    const Action<int> add{counter.get(), &Counter::Add};
    add(3);
    EXPECT_EQ(counter->Total, 3);
    counter.reset();
    // A call after the owner's death does nothing, whereas a `Ref` throws on use.
    add(3);
    EXPECT_FALSE(add);

    Owner owner;
    std::string seen;
    Action<> once;
    // The callable replaces itself and then reads its own capture, so it must be kept alive until
    // the call returns. A hundred characters don't fit a string's inline buffer, so the text is on
    // the heap.
    once = {&owner, [&, text = std::string(100, 'x')] {
                once = {};
                seen = text;
            }};
    once();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Event, HandlersMaySubscribeLeaveDieThrowAndDestroyTheEventDuringARaise) {
    const ExpectedExceptions expected;
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Counter>();
    Counter first, leaver, joiner, last;
    event->Subscribe(&first, [&] {
        doomed.reset();
        event->Unsubscribe(&leaver);
        // Twenty additions are likely to make a list of handlers grow while it is being walked;
        // none of the newcomers may hear the current raise.
        for (int i = 0; i < 20; ++i) event->Subscribe(&joiner, &Counter::Add);
        event.reset();
        throw std::runtime_error("a faulty handler");
    });
    event->Subscribe(doomed.get(), &Counter::Add);
    event->Subscribe(&leaver, &Counter::Add);
    event->Subscribe(&last, &Counter::Add);

    event->Raise(5);
    EXPECT_EQ(leaver.Total, 0);
    EXPECT_EQ(joiner.Total, 0);
    EXPECT_EQ(last.Total, 5);
}

}  // namespace
}  // namespace Halvex
