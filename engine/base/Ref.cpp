#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/ScriptEngine.h"

namespace engine {

namespace {
int g_liveObjects = 0;
}

Ref::Ref() { ++g_liveObjects; }

Ref::~Ref()
{
    --g_liveObjects;
    // A script variable may still name this object; make its use a script
    // error instead of a read of freed memory.
    if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->removeScriptObject(this);
}

void Ref::retain() { ++m_referenceCount; }

void Ref::release()
{
    if (m_referenceCount == 0) {
        log("objects", "release of an object with no reference left");
        return;
    }
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance()->add(this);
    return this;
}

int Ref::liveCount() { return g_liveObjects; }

}  // namespace engine
