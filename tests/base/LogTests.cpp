/*
 * Registers a listener that throws ahead of one that records, then checks that writing to the log
 * doesn't throw and that both lines still arrive in order.
 */
#include <gmock/gmock.h>

#include "base/Log.h"

namespace Halvex {
namespace {

TEST(Log, AListenerThatFailsCostsItsOwnLineAndNeitherTheWriterNorTheOtherListeners) {
    const Log::Listener failing([](const Log::Line&) { throw std::runtime_error("No space left on device"); });
    std::vector<std::string> received;
    // Captures `received` by reference, so the vector has to be declared first and outlive the
    // listener.
    const Log::Listener keeping([&](const Log::Line& line) { received.push_back(line.Text); });
    EXPECT_NO_THROW(Log::Error("the first"));
    EXPECT_NO_THROW(Log::Info("the second"));
    EXPECT_THAT(received, testing::ElementsAre("the first", "the second"));
}

}  // namespace
}  // namespace Halvex
