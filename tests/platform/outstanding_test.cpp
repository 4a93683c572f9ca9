/*
 * Exercises a count of work in progress: copies of a token keep it counted, and callbacks wait
 * until nothing is counted any more. They run in the order they were added, each only while its
 * handle lives and nothing new has begun.
 */
#include "platform/outstanding.h"

#include <gmock/gmock.h>

namespace tozaro {
namespace {

using testing::ElementsAre;

TEST(Outstanding, AWaitRunsOnceWhenTheLastCopyOfTheLastTokenGoes) {
    const Outstanding out;
    std::vector<std::string> events;
    const Handle at_once = out.whenDone([&] { events.emplace_back("nothing was out"); });

    Outstanding::Token first = out.token();
    Outstanding::Token copy = first;
    Outstanding::Token second = out.token();
    const Handle waiting = out.whenDone([&] { events.emplace_back("done"); });
    Handle dropped = out.whenDone([&] { events.emplace_back("dropped"); });
    dropped.reset();
    first.reset();
    second.reset();
    // `copy` still stands for the first token, although `first` and `second` are gone.
    EXPECT_TRUE(out.any());
    copy.reset();
    EXPECT_FALSE(out.any());
    // A later round from busy to idle must not run `waiting` again.
    out.token().reset();
    EXPECT_THAT(events, ElementsAre("nothing was out", "done"));
}

TEST(Outstanding, AWaitThatBeginsSomethingOrDropsAnotherHoldsBackThoseAfterIt) {
    const Outstanding out;
    std::vector<std::string> events;
    Outstanding::Token token = out.token();
    Outstanding::Token begun;
    Handle second;
    const Handle first = out.whenDone([&] {
        events.emplace_back("first");
        // Taking a token here makes `out` busy again, so `third` stays queued until `begun` is
        // released; `second` is dropped before its turn.
        begun = out.token();
        second.reset();
    });
    second = out.whenDone([&] { events.emplace_back("second"); });
    const Handle third = out.whenDone([&] { events.emplace_back("third"); });
    token.reset();
    EXPECT_THAT(events, ElementsAre("first"));
    begun.reset();
    EXPECT_THAT(events, ElementsAre("first", "third"));
}

} // namespace
} // namespace tozaro
