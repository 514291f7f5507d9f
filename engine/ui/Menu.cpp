/*
 * Builds menus, lays out their items and turns one finger's touch into selection and activation. A
 * claimed touch sets m_tracking, and m_selectedItem then follows the finger, becoming null
 * whenever it is off the items. Lifting activates whatever is selected at that moment. The
 * selected pointer is not retained, so the paths here that remove children clear it first.
 */
#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Touch.h"

namespace engine {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithItems({item}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items)
{
    auto* menu = new Menu();
    menu->initWithItems(items);
    return autoreleased(menu);
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items)
{
    Layer::init();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    // Null entries are skipped.
    for (MenuItem* item : items)
        if (item) addChild(item);
    setTouchEnabled(true);
    return true;
}

void Menu::alignItemsVertically(float padding)
{
    // Starting at minus one padding leaves gaps only between items. Heights 20 and 30 with padding
    // 5 give 55, so y starts at 27.5 and the centres land at 17.5 and -12.5. Positions are item
    // centres, which relies on the middle anchor MenuItem sets.
    float height = -padding;
    for (Node* child : m_children) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.f;
    for (Node* child : m_children) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.f, y - h / 2.f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding)
{
    // Same scheme from left to right: widths 40 and 60 with padding 10 total 110, so x starts at
    // -55 and the centres land at -35 and 25.
    float width = -padding;
    for (Node* child : m_children) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2.f;
    for (Node* child : m_children) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.f, 0.f);
        x += w + padding;
    }
}

bool Menu::isShownOnScreen() const
{
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const
{
    const Vec2 location = touch->getLocation();
    // Topmost first: the end of the z-sorted list is drawn last.
    std::vector<Node*> children = m_children;
    // A copy is sorted, leaving the child list itself untouched. At equal z-order the later
    // arrival counts as nearer the front.
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The touch is brought into the item's own space, so it is compared with the unscaled
        // content size. The edges count as inside.
        Vec2 local = item->convertToNodeSpace(location);
        const Size& size = item->getContentSize();
        if (local.x >= 0.f && local.x <= size.width && local.y >= 0.f && local.y <= size.height) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch)
{
    // While one finger is tracked, a second is refused. The enabled flag is read only here, so
    // disabling the menu does not end a touch already claimed.
    if (m_tracking || !m_enabled || !m_running || !isShownOnScreen()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_selectedItem = item;
    m_tracking = true;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch)
{
    if (!m_tracking) return;
    MenuItem* item = itemForTouch(touch);
    // Without a change of item nothing is called, so selected() does not repeat on every move.
    // Sliding off leaves null but keeps tracking, so the finger can come back or pick another
    // item.
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch)
{
    (void)touch;
    if (!m_tracking) return;
    MenuItem* item = m_selectedItem;
    // Cleared before activation, so a callback finds the menu idle. The lift position is not
    // tested again; the last begin or move decides.
    m_selectedItem = nullptr;
    m_tracking = false;
    if (!item) return;
    // Activation may take the menu or the item out of the tree.
    retain();
    item->retain();
    item->unselected();
    item->activate();
    item->release();
    release();
}

void Menu::onTouchCancelled(Touch* touch)
{
    (void)touch;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
    m_tracking = false;
}

void Menu::onExit()
{
    // The highlight is taken back here because m_tracking is reset, and a later touch end would
    // return early.
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
    m_tracking = false;
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup)
{
    // Tracking goes on after the selected item is removed: the finger may still slide onto another
    // item, and lifting over none does nothing.
    if (child && child == m_selectedItem) m_selectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup)
{
    m_selectedItem = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine
