/*
 * Keeps named values in a small list searched from the front, where setting a name again
 * overwrites its value.
 */
#include "engine/render/PropertyBlock.h"

namespace stickworks {

void PropertyBlock::Set(NameId name, const Vector4& value) {
    const auto found = std::ranges::find(properties, name, &Property::name);
    if (found == properties.end()) {
        properties.emplace_back(name, value);
    } else {
        found->value = value;
    }
}

// The pointer holds until Set adds another name, which may move the list.
const Vector4* PropertyBlock::Find(NameId name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &found->value;
}

}  // namespace stickworks
