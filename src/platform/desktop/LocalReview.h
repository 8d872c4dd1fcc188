#pragma once

#include "platform/Review.h"
#include "platform/desktop/Backstage.h"

namespace stickworks {

/// There is no store to rate the game in, so each step is over by the next frame.
class LocalReview final : public IReview {
public:
    explicit LocalReview(Backstage& backstage) : backstage(backstage) {}

    void RequestFlow() override {
        BusyUntil(backstage.faults.reviewFails ? ReviewStatus::Failed : ReviewStatus::Prepared);
    }
    void LaunchFlow() override { BusyUntil(ReviewStatus::Idle); }
    ReviewStatus Status() const override { return status; }

private:
    void BusyUntil(ReviewStatus outcome) {
        status = ReviewStatus::Busy;
        backstage.Later([this, outcome] { status = outcome; });
    }

    Backstage& backstage;
    ReviewStatus status = ReviewStatus::Idle;
};

}  // namespace stickworks
