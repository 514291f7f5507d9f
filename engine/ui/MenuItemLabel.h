// A menu entry drawn by a label node (any node: bitmap-font or system-font
// label). Grows a little while selected; takes the disabled colour while
// disabled.
#pragma once

#include "engine/base/Color.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
public:
    static constexpr float kSelectedScale = 1.2f;
    static constexpr float kZoomDuration = 0.1f;
    static constexpr int kZoomActionTag = 0x4d49;

    static MenuItemLabel* create(Node* label);
    static MenuItemLabel* create(Node* label, Callback callback);
    bool initWithLabel(Node* label, Callback callback);

    // The label is a child of the item; its size becomes the item's.
    void setLabel(Node* label);
    Node* getLabel() const { return m_label; }
    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return m_disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // Follows the label's size, which changes with its text.
    void visit() override;
    // Taking the label out leaves the item without one.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    MenuItemLabel() = default;

private:
    void syncSize();

    Node* m_label = nullptr;  // a child: the tree keeps it alive
    Color3B m_colorBackup;
    Color3B m_disabledColor{126, 126, 126};
    float m_originalScale = 1.f;
};

}  // namespace engine
