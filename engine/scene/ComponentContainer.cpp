#include "engine/scene/ComponentContainer.h"

#include "engine/scene/Component.h"

namespace engine {

ComponentContainer::~ComponentContainer() { removeAll(); }

bool ComponentContainer::add(Component* component)
{
    if (!component || get(component->getName())) return false;
    component->retain();
    component->setOwner(m_owner);
    m_components.push_back(component);
    component->onAdd();
    return true;
}

bool ComponentContainer::remove(const std::string& name)
{
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c->getName() != name) continue;
        m_components.erase(m_components.begin() + static_cast<long>(i));
        c->onRemove();
        c->setOwner(nullptr);
        c->release();
        return true;
    }
    return false;
}

void ComponentContainer::removeAll()
{
    std::vector<Component*> all;
    all.swap(m_components);
    for (Component* c : all) {
        c->onRemove();
        c->setOwner(nullptr);
        c->release();
    }
}

Component* ComponentContainer::get(const std::string& name) const
{
    for (Component* c : m_components)
        if (c->getName() == name) return c;
    return nullptr;
}

void ComponentContainer::visit(float dt)
{
    // A component may remove itself (or others) while it runs.
    std::vector<Component*> snapshot = m_components;
    for (Component* c : snapshot) c->retain();
    for (Component* c : snapshot)
        if (c->isEnabled() && c->getOwner() == m_owner) c->update(dt);
    for (Component* c : snapshot) c->release();
}

}  // namespace engine
