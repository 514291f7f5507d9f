#include "demo/art/Art.h"
#include "demo/art/Recipes.h"

namespace demo_art {

void addSoundRecipes(assetgen::Catalog&) {}

}  // namespace demo_art
