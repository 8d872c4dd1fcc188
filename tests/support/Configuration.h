#pragma once

#include "game/state/Singleton.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace stickworks {

/// What `read` finds in the configuration that the game loads, for a test that needs it before its game starts. A
/// game of its own, on a folder of its own, loads it and is then ended; the answer is a copy.
template <class Read>
auto FromConfiguration(Read read) {
    const TempFolder folder;
    const Playtest game({.dataFolder = folder.path});
    return read(Resources());
}

}  // namespace stickworks
