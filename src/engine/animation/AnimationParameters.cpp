/*
 * Keeps parameters in a plain list that is searched by name, so a pointer from Find holds only
 * until Declare adds another and the vector may move.
 */
#include "engine/animation/AnimationParameters.h"

#include <algorithm>

namespace stickworks {

float* AnimationParameters::Find(NameId name) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? nullptr : &found->value;
}

void AnimationParameters::Declare(NameId name) {
    // A starting value that is already in the list survives the declaration.
    if (!Find(name)) parameters.push_back({name});
}

float AnimationParameters::operator[](NameId name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? 0 : found->value;
}

}  // namespace stickworks
