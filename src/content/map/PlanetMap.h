#pragma once

namespace stickworks {

class Catalog;

/// Names the templates "stageMap", "planetBase" and "globe.<planet>", and the material "mapSky".
void DefinePlanetMap(Catalog& catalog);

}  // namespace stickworks
