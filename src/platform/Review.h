#pragma once

namespace stickworks {

enum class ReviewStatus { Idle, Busy, Prepared, Failed };

/// The store's own dialog that asks the player to rate the game. Both steps take frames, and are busy meanwhile.
class IReview {
public:
    /// Ends as prepared or as failed.
    virtual void RequestFlow() = 0;
    /// Shows the prepared dialog, and ends as idle.
    virtual void LaunchFlow() = 0;
    virtual ReviewStatus Status() const = 0;

protected:
    ~IReview() = default;
};

}  // namespace stickworks
