#pragma once

namespace stickworks {

/// Every trick that the engine plays for speed alone, each with why it is there and a switch to run without it. A
/// trick keeps its place only while a paired run of the benchmarks, with and without it interleaved frame by frame,
/// shows a gain above the noise (`bench/paired-run`); one that cannot goes. The switches are read where the work is
/// done, so a benchmark may flip them between two frames; all are on in the game.
struct SpeedTricks {
    /// The heap lies on large pages where the kernel gives them (platform/desktop/LargePages.cpp). A frame's logic
    /// reads a little from very many objects, mostly out of the caches after a drawing, and with small pages most of
    /// those reads also wait for the page tables. Read once, first thing in a process.
    bool largePages = true;
    /// A long walk over animators or particle systems asks the memory for each one two visits ahead of its own
    /// (scene/Roster.h), since after a drawing they are seldom in the cache.
    bool fetchAhead = true;
    /// The shadows of casters that have stood still for a while are kept in a map of their own, which each frame
    /// copies in under what moves, instead of drawing them again (render/StillCasters.h).
    bool stillShadows = true;
    /// A mesh with coarser copies of itself is drawn with the one that suits its size on the screen, as a stick-man
    /// far off or on the tray is (render/Mesh.h). His shadow takes the coarsest copy either way.
    bool coarserCopies = true;
    /// Figures that cover few pixels on the screen are posed every other frame, half of a crowd in each, where a
    /// skipped pose does not show (animation/Animator.cpp).
    bool halfRateSmallPoses = true;
};

/// The process's switches. Only the benchmarks change them.
inline SpeedTricks speedTricks;

}  // namespace stickworks
