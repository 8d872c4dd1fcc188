#pragma once

namespace stickworks {

class Catalog;

/// Names what all stations share: the template "coinSpread", and the materials "meterFilling" and "meterFull". A
/// meter's segment fills along its mesh's y from 0 to 1, or between the "_Bottom" and "_Top" of its renderer.
void DefineStationParts(Catalog& catalog);

}  // namespace stickworks
