#pragma once

namespace stickworks {

class Catalog;

/// The templates "rocket.classic", "rocket.shuttle", "rocket.heavy" and "rocket.cruiser". Each fits through the gate of
/// the pad, and wears the meter that "meters" in rocket.json gives it.
void DefineRockets(Catalog& catalog);

}  // namespace stickworks
