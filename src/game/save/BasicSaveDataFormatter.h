#pragma once

#include <string>
#include <string_view>

#include "game/save/BasicSaveData.h"

namespace stickworks {

/// The small record as the bytes of its file: a MessagePack array of its fields. From 64 bytes on, that is compressed
/// and framed as an array of an extension item, which lists the plain length of each block, and the LZ4 blocks.
struct BasicSaveDataFormatter {
    static std::string Serialize(const BasicSaveData& record);
    /// Fields that the array lacks keep their defaults, and further items are skipped. Throws for anything malformed,
    /// which includes a length that no record could have.
    static BasicSaveData Deserialize(std::string_view bytes);
};

}  // namespace stickworks
