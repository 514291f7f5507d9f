#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance()
{
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::add(Ref* object)
{
    if (object) m_objects.push_back(object);
}

void AutoreleasePool::drain()
{
    // The two lists trade places and keep their storage, so a steady frame
    // allocates nothing here. A release may autorelease more: those land in
    // the other list and are drained in the next round of the loop.
    while (!m_objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(m_spare);
        batch.swap(m_objects);
        for (Ref* object : batch) object->release();
        batch.clear();
        if (batch.capacity() > m_spare.capacity()) batch.swap(m_spare);
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace engine
