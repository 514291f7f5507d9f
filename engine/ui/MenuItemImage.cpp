/*
 * Loads up to three picture files as sprites and passes them to the image slots of MenuItemSprite.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const char* normalFile, const char* selectedFile, const char* disabledFile)
{
    return create(normalFile, selectedFile, disabledFile, nullptr);
}

MenuItemImage* MenuItemImage::create(const char* normalFile, const char* selectedFile, const char* disabledFile,
                                     Callback callback)
{
    // A null or empty name skips loading. The normal picture is required, so its failure returns
    // before an item is allocated.
    Sprite* normal = normalFile && *normalFile ? Sprite::create(std::string(normalFile)) : nullptr;
    if (!normal) {
        log("ui", "menu image item: cannot load the normal picture \"%s\"", normalFile ? normalFile : "");
        return nullptr;
    }
    // These two are optional: a failed load leaves a null slot, and the item shows its normal
    // picture in that state.
    Sprite* selected = selectedFile && *selectedFile ? Sprite::create(std::string(selectedFile)) : nullptr;
    Sprite* disabled = disabledFile && *disabledFile ? Sprite::create(std::string(disabledFile)) : nullptr;
    auto* item = new MenuItemImage();
    item->initWithImages(normal, selected, disabled, std::move(callback));
    return autoreleased(item);
}

}  // namespace engine
