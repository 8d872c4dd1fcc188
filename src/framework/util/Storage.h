#pragma once

#include "platform/Platform.h"

namespace stickworks {

struct Storage {
    /// What may still be written in a folder. Throws std::system_error when the device cannot tell.
    static std::int64_t GetFreeBytes(const std::filesystem::path& rootPath) {
        return Platform::Current().Device().FreeBytes(rootPath);
    }
};

}  // namespace stickworks
