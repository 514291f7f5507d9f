#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
int g_liveObjects = 0;
}

Ref::Ref() { ++g_liveObjects; }

Ref::~Ref() { --g_liveObjects; }

void Ref::retain() { ++m_referenceCount; }

void Ref::release()
{
    if (m_referenceCount == 0) {
        log("engine", "release of an object with no reference left");
        return;
    }
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::instance().add(this);
    return this;
}

int Ref::liveCount() { return g_liveObjects; }

}  // namespace engine
