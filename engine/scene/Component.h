// A named piece of behaviour attached to a node; visited each frame in
// step 3 of the node's update walk.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Component : public Ref {
public:
    static Component* create(const std::string& name);

    const std::string& getName() const { return m_name; }
    Node* getOwner() const { return m_owner; }
    void setOwner(Node* owner) { m_owner = owner; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    virtual void onAdd() {}
    virtual void onRemove() {}
    virtual void update(float dt) { (void)dt; }

protected:
    explicit Component(std::string name) : m_name(std::move(name)) {}

private:
    std::string m_name;
    Node* m_owner = nullptr;  // the owner holds the component, not the reverse
    bool m_enabled = true;
};

}  // namespace engine
