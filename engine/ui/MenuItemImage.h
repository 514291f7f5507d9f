// A MenuItemSprite whose images are sprites made from picture files.
#pragma once

#include "engine/ui/MenuItemSprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    // Empty selected/disabled names mean "none". Null when the normal
    // picture cannot be loaded.
    static MenuItemImage* create(const char* normalFile, const char* selectedFile, const char* disabledFile = "");
    static MenuItemImage* create(const char* normalFile, const char* selectedFile, const char* disabledFile,
                                 Callback callback);

protected:
    MenuItemImage() = default;
};

}  // namespace engine
