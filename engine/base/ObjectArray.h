// Ordered array of counted objects; holds one reference to each element.
#pragma once

#include <cstddef>

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class ObjectArray : public Ref {
public:
    static ObjectArray* create();
    ~ObjectArray() override;

    size_t count() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    Ref* objectAt(size_t index) const { return index < m_items.size() ? m_items[index] : nullptr; }
    // The elements in order, for loops that read them all.
    Ref* const* data() const { return m_items.data(); }
    Ref* lastObject() const { return m_items.empty() ? nullptr : m_items.back(); }
    bool containsObject(const Ref* object) const;
    long indexOf(const Ref* object) const;  // -1 when absent

    void addObject(Ref* object);
    void insertObject(Ref* object, size_t index);
    void addObjectsFromArray(const ObjectArray* other);
    // Removes the first occurrence.
    void removeObject(Ref* object);
    void removeObjectAt(size_t index);
    void removeAllObjects();

    std::vector<Ref*>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Ref*>::const_iterator end() const { return m_items.end(); }

private:
    ObjectArray() = default;
    std::vector<Ref*> m_items;
};

}  // namespace engine
