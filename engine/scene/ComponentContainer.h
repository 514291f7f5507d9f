// The components of one node, by unique name, in order of addition.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Component;
class Node;

class ComponentContainer {
public:
    explicit ComponentContainer(Node* owner) : m_owner(owner) {}
    ~ComponentContainer();
    ComponentContainer(const ComponentContainer&) = delete;
    ComponentContainer& operator=(const ComponentContainer&) = delete;

    // False when the name is taken or the component is null.
    bool add(Component* component);
    bool remove(const std::string& name);
    void removeAll();
    Component* get(const std::string& name) const;
    bool isEmpty() const { return m_components.empty(); }
    size_t size() const { return m_components.size(); }
    // Gives every enabled component its frame.
    void visit(float dt);

private:
    Node* m_owner;
    std::vector<RefPtr<Component>> m_components;
};

}  // namespace engine
