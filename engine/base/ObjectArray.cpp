/*
 * Keeps counted objects in order, with one reference taken per slot, so an object added twice is
 * retained twice. Null objects are ignored on insertion, and searches compare pointers, not
 * contents.
 */
#include "engine/base/ObjectArray.h"

#include <algorithm>

namespace engine {

ObjectArray* ObjectArray::create()
{
    return autoreleased(new ObjectArray());
}

ObjectArray::~ObjectArray() { removeAllObjects(); }

bool ObjectArray::containsObject(const Ref* object) const { return indexOf(object) >= 0; }

long ObjectArray::indexOf(const Ref* object) const
{
    auto it = std::find(m_items.begin(), m_items.end(), object);
    return it == m_items.end() ? -1 : static_cast<long>(it - m_items.begin());
}

void ObjectArray::addObject(Ref* object)
{
    if (!object) return;
    object->retain();
    m_items.push_back(object);
}

void ObjectArray::insertObject(Ref* object, size_t index)
{
    if (!object) return;
    object->retain();
    // An index past the end is clamped, so inserting at 9 into three elements appends at 3.
    m_items.insert(m_items.begin() + static_cast<long>(std::min(index, m_items.size())), object);
}

void ObjectArray::addObjectsFromArray(const ObjectArray* other)
{
    // Adding an array to itself would grow the vector during the loop and invalidate its
    // iterators.
    if (!other || other == this) return;
    for (Ref* o : other->m_items) addObject(o);
}

void ObjectArray::removeObject(Ref* object)
{
    long i = indexOf(object);
    if (i >= 0) removeObjectAt(static_cast<size_t>(i));
}

void ObjectArray::removeObjectAt(size_t index)
{
    if (index >= m_items.size()) return;
    Ref* o = m_items[index];
    // Erased before the release, so a destructor that looks at this array no longer finds the
    // dying object.
    m_items.erase(m_items.begin() + static_cast<long>(index));
    o->release();
}

void ObjectArray::removeAllObjects()
{
    std::vector<Ref*> items;
    // The member is already empty when the first release runs, so destructors can call back into
    // the array.
    items.swap(m_items);
    for (Ref* o : items) o->release();
}

}  // namespace engine
