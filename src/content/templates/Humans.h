#pragma once

namespace stickworks {

class Catalog;

/// Names the template "human.N" of every level, and "mergeEffect".
void DefineHumans(Catalog& catalog);

}  // namespace stickworks
