/*
 * Converts between millisecond stamps and local calendar time, and supplies the clocks that
 * produce stamps. Stamps stay in UTC; the time zone enters in ToLocal and ParseLocalTime. Clock
 * builds its queries on the virtual Now, so they work alike for real and manual time.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace stickworks {
namespace {

constexpr DateStamp PER_SECOND = 1000;
constexpr const char* TIME_FORMAT = "%Y-%m-%dT%H:%M:%S";

std::tm ToLocal(DateStamp stamp) {
    // Whole seconds are all that std::tm holds: 2500 becomes 2, and the half second is lost.
    const std::time_t seconds = stamp / PER_SECOND;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

std::optional<DateStamp> ParseLocalTime(const std::string& text) {
    std::tm local{};
    std::istringstream stream(text);
    // Text left over after the seconds makes the whole input invalid.
    if (!(stream >> std::get_time(&local, TIME_FORMAT)) || stream.peek() != EOF) return std::nullopt;
    // Lets mktime work out whether summer time applies on that date; the 0 from the initialisation
    // would claim that it does not.
    local.tm_isdst = -1;
    return std::mktime(&local) * PER_SECOND;
}

std::string FormatLocalTime(DateStamp stamp) {
    const std::tm local = ToLocal(stamp);
    return (std::ostringstream() << std::put_time(&local, TIME_FORMAT)).str();
}

double Clock::SecondsSince(DateStamp stamp) const {
    // Converted before subtracting, because the difference of two extreme 64-bit stamps could
    // overflow.
    return (static_cast<double>(Now()) - static_cast<double>(stamp)) / PER_SECOND;
}

Date Clock::Today() const {
    const std::tm local = ToLocal(Now());
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

DateStamp SystemClock::Now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateStamp ManualClock::Now() const {
    // Rounds the running total, not each step, so many short advances do not add up rounding
    // errors.
    return start + std::llround(elapsed * PER_SECOND);
}

}  // namespace stickworks
