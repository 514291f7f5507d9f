// A layer of MenuItems that takes touches one by one before plain layers
// (touch priority kTouchPriority): a touch that starts on an enabled item
// is claimed and selects it, moving follows the finger, lifting on the
// item activates it. The menu's origin sits at the window centre.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kDefaultPadding = 5.f;

    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool initWithItems(const std::vector<MenuItem*>& items);

    void addItem(MenuItem* item) { addChild(item); }

    // A disabled menu claims no touch.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Stacks the items top to bottom (left to right), centred on the origin.
    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);

    // The item being touched, if any.
    MenuItem* getSelectedItem() const { return m_selectedItem; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    Menu() = default;

private:
    MenuItem* itemForTouch(Touch* touch) const;
    bool isShownOnScreen() const;

    MenuItem* m_selectedItem = nullptr;  // a child, not retained
    bool m_tracking = false;
    bool m_enabled = true;
};

}  // namespace engine
