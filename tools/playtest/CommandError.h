#pragma once

#include "engine/core/FatalError.h"

namespace stickworks {

/// A command cannot be carried out. The game itself is unharmed, and further commands may follow.
class CommandError : public FatalError {
public:
    using FatalError::FatalError;
};

}  // namespace stickworks
