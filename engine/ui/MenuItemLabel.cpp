#include "engine/ui/MenuItemLabel.h"

#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label) { return create(label, nullptr); }

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback)
{
    auto* item = new MenuItemLabel();
    item->initWithLabel(label, std::move(callback));
    return autoreleased(item);
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback)
{
    initWithCallback(std::move(callback));
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label)
{
    if (label == m_label) return;
    RefPtr<Node> hold(label);  // its entry below may run a script that drops it
    // Taken in before the old label goes, which could hold the new one.
    if (label && label->getParent() != this) {
        if (!label->getParent()) addChild(label);
        if (label->getParent() != this) {
            // Kept by a pointer that the tree must back: a node shown
            // elsewhere could die there, and the item or one above it
            // cannot be its own label.
            log("ui", "menu label item: the label cannot become a child of the item; not used");
            return;
        }
    }
    Node* old = m_label;
    m_label = label;
    if (old) removeChild(old, true);
    if (!label) {
        setContentSize(Size());
        return;
    }
    label->setAnchorPoint(Vec2(0.f, 0.f));
    label->setPosition(Vec2(0.f, 0.f));
    m_colorBackup = label->getColor();
    if (!isEnabled()) label->setColor(m_disabledColor);
    syncSize();
}

void MenuItemLabel::setDisabledColor(const Color3B& color)
{
    m_disabledColor = color;
    if (m_label && !isEnabled()) m_label->setColor(color);
}

void MenuItemLabel::syncSize()
{
    if (m_label && m_label->getContentSize() != getContentSize()) setContentSize(m_label->getContentSize());
}

void MenuItemLabel::visit()
{
    syncSize();
    MenuItem::visit();
}

void MenuItemLabel::removeChild(Node* child, bool cleanup)
{
    if (child && child == m_label) m_label = nullptr;
    MenuItem::removeChild(child, cleanup);
}

void MenuItemLabel::removeAllChildrenWithCleanup(bool cleanup)
{
    m_label = nullptr;
    MenuItem::removeAllChildrenWithCleanup(cleanup);
}

// Stopping the zoom may drop the last reference to an item that left its
// menu without clean-up: each of these holds the item while it works.

void MenuItemLabel::activate()
{
    if (!isEnabled()) return;
    retain();
    stopActionByTag(kZoomActionTag);
    setScale(m_originalScale);
    MenuItem::activate();
    release();
}

void MenuItemLabel::selected()
{
    if (!isEnabled()) return;
    retain();
    syncSize();
    if (Action* zoom = getActionByTag(kZoomActionTag)) {
        stopAction(zoom);
    } else {
        m_originalScale = getScale();
    }
    MenuItem::selected();
    Action* zoomIn = ScaleTo::create(kZoomDuration, m_originalScale * kSelectedScale);
    zoomIn->setTag(kZoomActionTag);
    runAction(zoomIn);
    release();
}

void MenuItemLabel::unselected()
{
    if (!isEnabled()) return;
    retain();
    MenuItem::unselected();
    stopActionByTag(kZoomActionTag);
    Action* zoomOut = ScaleTo::create(kZoomDuration, m_originalScale);
    zoomOut->setTag(kZoomActionTag);
    runAction(zoomOut);
    release();
}

void MenuItemLabel::setEnabled(bool enabled)
{
    if (enabled == isEnabled()) return;
    if (m_label) {
        if (enabled) {
            m_label->setColor(m_colorBackup);
        } else {
            m_colorBackup = m_label->getColor();
            m_label->setColor(m_disabledColor);
        }
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
