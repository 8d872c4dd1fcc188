#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// The area "Ship": generators and a belt on the quay, and the station whose ships they load.
Area BuildShipArea(GameEnvironment& stage);

}  // namespace stickworks
