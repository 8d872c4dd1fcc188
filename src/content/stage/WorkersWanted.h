#pragma once

#include <functional>

#include "content/art/Parts.h"

namespace stickworks {

struct PowerGeneratorComponent;

/// How many more humans a generator needs before it works: none once its seats hold as many as it needs.
int WorkersShort(const PowerGeneratorComponent& generator);

/// A bubble at a place of the part, with an empty stick-man and the number of workers still wanted, that bobs while
/// `wanted` answers more than none: a machine that stands for want of workers says so. It is BUBBLE_HEIGHT tall.
void AddWorkersWanted(Part part, const Vector3& place, std::function<int()> wanted);

}  // namespace stickworks
