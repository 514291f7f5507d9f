/*
 * Keeps one node's components under unique names, updating the list before it calls onAdd or
 * onRemove, so that a hook which looks up or changes the components sees the new state.
 */
#include "engine/scene/ComponentContainer.h"

#include "engine/scene/Component.h"

namespace engine {

ComponentContainer::~ComponentContainer() { removeAll(); }

bool ComponentContainer::add(Component* component)
{
    if (!component || get(component->getName())) return false;
    component->setOwner(m_owner);
    m_components.emplace_back(component);
    component->onAdd();
    return true;
}

bool ComponentContainer::remove(const std::string& name)
{
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i]->getName() != name) continue;
        // The local reference keeps the component alive through onRemove, which can still read its
        // owner.
        RefPtr<Component> c = std::move(m_components[i]);
        m_components.erase(m_components.begin() + static_cast<long>(i));
        c->onRemove();
        c->setOwner(nullptr);
        return true;
    }
    return false;
}

void ComponentContainer::removeAll()
{
    std::vector<RefPtr<Component>> all;
    // Swapped out first, so hooks that add or remove components cannot disturb this loop.
    all.swap(m_components);
    for (const RefPtr<Component>& c : all) {
        c->onRemove();
        c->setOwner(nullptr);
    }
}

Component* ComponentContainer::get(const std::string& name) const
{
    for (const RefPtr<Component>& c : m_components)
        if (c->getName() == name) return c.get();
    return nullptr;
}

void ComponentContainer::visit(float dt)
{
    // A component may remove itself (or others) while it runs.
    std::vector<RefPtr<Component>> snapshot = m_components;
    // The owner test skips a component removed earlier in this pass, since removal clears its
    // owner.
    for (const RefPtr<Component>& c : snapshot)
        if (c->isEnabled() && c->getOwner() == m_owner) c->update(dt);
}

}  // namespace engine
