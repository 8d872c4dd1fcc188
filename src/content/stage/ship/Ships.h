#pragma once

namespace stickworks {

class Catalog;

/// The templates "ship.Rowboat", "ship.Longship", "ship.SwanBarge" and "cargoBattery".
void DefineShips(Catalog& catalog);

}  // namespace stickworks
