/*
 * Steps coroutines that await one another and records what each step does.
 */
#include <gtest/gtest.h>

#include "engine/core/Routine.h"

namespace stickworks {
namespace {

Routine Spell(std::string* out, std::string letters) {
    for (const char letter : letters) {
        *out += letter;
        co_await NextStep{};
    }
}

Routine Sentence(std::string* out) {
    *out += '<';
    co_await Spell(out, "ab");
    co_await Spell(out, "");
    co_await Spell(out, "c");
    *out += '>';
}

TEST(Routine, AnInnerRoutineStartsAtOnceAndHandsBackInTheSameStep) {
    std::string out;
    Routine routine = Sentence(&out);
    do {
        out += '|';
    } while (routine.Step());

    // The first bar comes before "<", since nothing runs until Step. The empty word takes no step,
    // so "c" follows in the step in which "b" ends.
    EXPECT_EQ(out, "|<a|b|c|>");
    EXPECT_FALSE(routine.Step());
}

Routine Hold(std::shared_ptr<int> held, int depth) {
    if (depth > 0) co_await Hold(held, depth - 1);
    co_await NextStep{};
}

TEST(Routine, AbandoningItFreesWhatItAwaits) {
    const auto held = std::make_shared<int>();
    // Three routines deep, each with its own copy of the pointer, so the count returns to 1 only
    // if all are freed.
    Routine routine = Hold(held, 2);
    routine.Step();
    routine = {};
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace stickworks
