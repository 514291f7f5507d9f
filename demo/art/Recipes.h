// Every recipe of the sample package, by family. Each adds its entries to
// the generator's catalog.
#pragma once

#include "tools/assetgen/Catalog.h"

namespace demo_art {

void addHeroRecipes(assetgen::Catalog& catalog);     // the old woman's bodies and weapons
void addMonsterRecipes(assetgen::Catalog& catalog);  // monsters and their deaths
void addSkillRecipes(assetgen::Catalog& catalog);    // skill effects
void addIconRecipes(assetgen::Catalog& catalog);     // skill icons, coin
void addPictureRecipes(assetgen::Catalog& catalog);  // backgrounds, HUD, effect pictures, hints
void addScreenRecipes(assetgen::Catalog& catalog);   // the menus' panels, buttons, banners, logo
void addFontRecipes(assetgen::Catalog& catalog);     // bitmap fonts
void addSoundRecipes(assetgen::Catalog& catalog);    // effects and music
void addTextRecipes(assetgen::Catalog& catalog);     // string table

inline void addRecipes(assetgen::Catalog& catalog)
{
    addHeroRecipes(catalog);
    addMonsterRecipes(catalog);
    addSkillRecipes(catalog);
    addIconRecipes(catalog);
    addPictureRecipes(catalog);
    addScreenRecipes(catalog);
    addFontRecipes(catalog);
    addSoundRecipes(catalog);
    addTextRecipes(catalog);
}

}  // namespace demo_art
