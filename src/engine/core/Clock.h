#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace stickworks {

/// A moment as milliseconds since 1970 in UTC, so that differences stay right when the local clock is put forward
/// or back for the summer.
using DateStamp = std::int64_t;

/// A day of the local calendar.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
};

/// Reads a local time written as 2025-03-07T09:00:00.
std::optional<DateStamp> ParseLocalTime(const std::string& text);
/// Writes a stamp in the form that ParseLocalTime reads.
std::string FormatLocalTime(DateStamp stamp);

/// The time of day. Whoever starts the game chooses which clock it sees.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateStamp Now() const = 0;

    /// Negative for a stamp in the future. Safe for any value that a save may hold.
    double SecondsSince(DateStamp stamp) const;
    Date Today() const;
};

class SystemClock final : public Clock {
public:
    DateStamp Now() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateStamp start) : start(start) {}

    DateStamp Now() const override;
    void Advance(double seconds) { elapsed += seconds; }

private:
    DateStamp start;
    double elapsed = 0;
};

}  // namespace stickworks
