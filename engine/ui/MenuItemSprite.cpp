/*
 * Shows one of up to three child nodes according to the item's enabled and selected state. The
 * setters go through replaceImage, which makes the node a child and updates the slot. State
 * changes then run updateImagesVisibility to show one image and hide the others. Slots are plain
 * pointers backed by the child list, so removing a child must also empty its slots.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace engine {

namespace {
enum ImageTag { kNormalTag = 1, kSelectedTag = 2, kDisabledTag = 3 };
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled)
{
    return create(normal, selected, disabled, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    auto* item = new MenuItemSprite();
    item->initWithImages(normal, selected, disabled, std::move(callback));
    return autoreleased(item);
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    initWithCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The new image is attached before the old one is removed, so a refused image leaves the slot as
// it was. A node that is already a child of this item is reused with its present position and tag.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag)
{
    if (image == slot) return;
    RefPtr<Node> hold(image);  // its entry below may run a script that drops it
    if (image && image->getParent() != this) {
        if (!image->getParent()) {
            // With a zero anchor and position, the image's lower left corner sits on the item's
            // origin.
            image->setAnchorPoint(Vec2(0.f, 0.f));
            image->setPosition(Vec2(0.f, 0.f));
            addChild(image, 0, tag);
        }
        // Checked again because addChild may not have taken the node.
        if (image->getParent() != this) {
            // Kept by a pointer that the tree must back: a node shown
            // elsewhere could die there, and the item or one above it
            // cannot be its own picture.
            log("ui", "menu image item: the image cannot become a child of the item; not used");
            return;
        }
    }
    Node* old = slot;
    // The slot changes before the test below, which then sees whether another slot still uses the
    // old node. If one node is both normal and selected, replacing the selected image keeps it in
    // the tree.
    slot = image;
    // One node may fill several slots; it stays while one still shows it.
    if (old && old != m_normal && old != m_selected && old != m_disabled) removeChild(old, true);
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(m_normal, image, kNormalTag);
    // Reads the slot, not the argument, because the image may have been refused. An empty slot
    // leaves the size unchanged.
    if (m_normal) setContentSize(m_normal->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(m_selected, image, kSelectedTag); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(m_disabled, image, kDisabledTag); }

// Disabled takes precedence over selected. Comparing nodes instead of slots keeps a node that
// fills several slots visible when any of them is chosen.
void MenuItemSprite::updateImagesVisibility()
{
    Node* shown = m_normal;
    if (!isEnabled()) {
        if (m_disabled) shown = m_disabled;
    } else if (isSelected() && m_selected) {
        shown = m_selected;
    }
    for (Node* image : {m_normal, m_selected, m_disabled})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::removeChild(Node* child, bool cleanup)
{
    if (child) {
        // Every slot is checked, since one node may fill more than one.
        for (Node** slot : {&m_normal, &m_selected, &m_disabled})
            if (*slot == child) *slot = nullptr;
    }
    MenuItem::removeChild(child, cleanup);
}

void MenuItemSprite::removeAllChildrenWithCleanup(bool cleanup)
{
    // Emptied before the base class drops the children, so no slot points at a node that is gone.
    m_normal = m_selected = m_disabled = nullptr;
    MenuItem::removeAllChildrenWithCleanup(cleanup);
}

void MenuItemSprite::selected()
{
    // The base class sets the flag first, because the visibility update reads it.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    // Hidden images are set too, so a later change of state shows the same opacity.
    for (Node* image : {m_normal, m_selected, m_disabled})
        if (image) image->setOpacity(opacity);
}

void MenuItemSprite::setColor(const Color3B& color)
{
    MenuItem::setColor(color);
    for (Node* image : {m_normal, m_selected, m_disabled})
        if (image) image->setColor(color);
}

}  // namespace engine
