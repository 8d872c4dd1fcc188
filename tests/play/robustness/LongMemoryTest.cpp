#include <fstream>

#include "playtest/SaveFixtures.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

/// In kilobytes, as the system counts what the process holds in memory.
long ResidentMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

using LongMemoryTest = WorkshopTest;

// The workshop works on by itself: humans on the machines, batteries on the belts, rockets charging and flying.
TEST_F(LongMemoryTest, FourHoursOfPlayInOneProcessHoldNoMoreMemoryThanTheFirst) {
    constexpr double CHUNK = 10 * 60;
    constexpr int HOUR = 6;
    // Far less than a leak of twenty bytes a frame would add over three hours.
    constexpr long ALLOWED_GROWTH = 4 * 1024;

    WriteProgressSave(dataFolder.path, Progress::Middle);
    Play();
    std::vector<long> resident;
    for (int chunk = 0; chunk < 4 * HOUR; ++chunk) {
        Wait(CHUNK);
        resident.push_back(ResidentMemory());
    }
    EXPECT_LE(resident.back() - resident[HOUR - 1], ALLOWED_GROWTH) << testing::PrintToString(resident);
}

}  // namespace
}  // namespace stickworks
