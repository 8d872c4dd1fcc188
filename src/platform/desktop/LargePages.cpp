#include "platform/desktop/LargePages.h"

#include <cstdint>
#include <vector>

#include "engine/core/SpeedTricks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace stickworks {

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)

namespace {

constexpr std::uintptr_t LARGE_PAGE = 2 << 20;
/// What the heap grows by at a time: more than the game's heap holds even with a thousand humans, so that it grows
/// once, here. Growth beyond it is on small pages again.
constexpr std::size_t HEAP_STEP = 256 << 20;
/// Smaller blocks come from the heap, and so from its large pages: the many that a frame makes and drops. A larger
/// one, such as a texture's pixels, is mapped on its own and given back whole.
constexpr std::size_t MAPPED_BLOCKS_FROM = 1 << 20;
/// Blocks that are taken from the heap until it grows; small enough to come from the heap, not from a mapping.
constexpr std::size_t PROBE_SIZE = 64 << 10;
constexpr std::size_t MOST_PROBES = 64;

}  // namespace

void AskForLargePages() {
    if (!speedTricks.largePages) return;
    // The heap grows by a large step, which is then marked before anything is written to it: a page that has been
    // written to as small pages stays so.
    mallopt(M_TOP_PAD, HEAP_STEP);
    mallopt(M_TRIM_THRESHOLD, 2 * HEAP_STEP);
    mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCKS_FROM);

    const auto end = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t before = end();
    std::vector<void*> probes;
    probes.reserve(MOST_PROBES);
    while (end() == before && probes.size() < MOST_PROBES) probes.push_back(malloc(PROBE_SIZE));
    for (void* probe : probes) free(probe);

    const std::uintptr_t first = (before + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const std::uintptr_t last = end() & ~(LARGE_PAGE - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

#else

void AskForLargePages() {}

#endif

}  // namespace stickworks
