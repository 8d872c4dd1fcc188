#include <gmock/gmock.h>

#include "ui/frame/HoldRepeater.h"

namespace stickworks {
namespace {

/// The frames of a hundredth of a second from each repeat to the next.
std::vector<int> Gaps(HoldRepeater& hold, std::size_t repeats) {
    std::vector<int> gaps;
    for (int frames = 1; gaps.size() < repeats; ++frames) {
        if (hold.Step(0.010001f, true)) gaps.push_back(std::exchange(frames, 0));
    }
    return gaps;
}

TEST(HoldRepeaterTest, SpeedsUpToItsShortestIntervalWaitsWhileUnusableAndStartsOver) {
    HoldRepeater hold(0.5f, 0.1f, 0.05f);
    EXPECT_FALSE(hold.Step(1, true));
    hold.Press();
    EXPECT_THAT(Gaps(hold, 11), testing::ElementsAre(1, 45, 40, 35, 30, 25, 20, 15, 10, 10, 10));
    EXPECT_FALSE(hold.Step(1, false));
    EXPECT_THAT(Gaps(hold, 1), testing::ElementsAre(10));
    hold.Release();
    hold.Press();
    EXPECT_THAT(Gaps(hold, 2), testing::ElementsAre(1, 45));
}

}  // namespace
}  // namespace stickworks
