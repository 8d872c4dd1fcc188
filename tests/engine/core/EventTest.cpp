/*
 * Changes an event from inside its own handlers to pin down who is still called.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace stickworks {
namespace {

TEST(Event, RaisesTheListAsItStood) {
    Event<int> event;
    std::string heard;
    event.Add([&](int number) {
        heard += "a" + std::to_string(number);
        // Clearing does not stop the call in progress, so "b" is heard. "c" waits for the next
        // one.
        event.Clear();
        event.Add([&] { heard += "c"; });
    });
    event.Add([&] { heard += "b"; });

    event(1);
    EXPECT_EQ(heard, "a1b");
    event(2);
    EXPECT_EQ(heard, "a1bc");
}

TEST(Event, AHandlerOutlivesItsOwnRemovalAndTheEvent) {
    auto event = std::make_unique<Event<>>();
    Connection connection;
    std::string heard;
    // The handler removes itself and its event and then reads what it captured, so it must be kept
    // alive until it returns.
    connection = event->Connect([&, owned = std::string(100, 'x')] {
        connection.Disconnect();
        event.reset();
        heard = owned;
    });

    (*event)();
    EXPECT_EQ(heard.size(), 100u);
}

TEST(Event, NeverCallsAListenerThatHasEnded) {
    Event<> event;
    std::optional<Connection> later;
    // Unlike Clear, ending a connection takes effect within the call that is running.
    event.Add([&] { later.reset(); });
    later = event.Connect([] { ADD_FAILURE(); });

    event();
    EXPECT_EQ(event.HandlerCount(), 1);
}

}  // namespace
}  // namespace stickworks
