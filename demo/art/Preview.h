// Mock round screens composed from what the recipes drew: backgrounds,
// display, the hero, monsters, pickups and effects placed as the game places
// them, for judging the art as a player would see it.
#pragma once

#include <vector>

#include "tools/assetgen/Package.h"

namespace demo_art {

// Needs a package that kept its pictures and animations; empty pictures
// when something is missing.
std::vector<assetgen::Canvas> previews(const assetgen::Package& package);

}  // namespace demo_art
