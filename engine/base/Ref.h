// Intrusive reference count shared by every engine object. create() functions
// hand out objects under automatic release; holders retain what they keep.
#pragma once

#include <cstdint>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; deletes the object when none is left.
    void release();
    // Queues one release for the end of the frame (the pool drain).
    Ref* autorelease();

    unsigned int getReferenceCount() const { return m_referenceCount; }

    // Live objects in the process; the player reports the peak.
    static int liveCount();

protected:
    Ref();

private:
    unsigned int m_referenceCount = 1;
};

// The tail of every create(): hands a new object out under automatic
// release, or frees it and returns null when its initialisation failed.
//     auto* s = new Sprite();
//     return autoreleased(s, s->initWithFile(path));
template <class T>
T* autoreleased(T* object, bool initialised = true)
{
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

template <class T>
void safeRetain(T* p)
{
    if (p) p->retain();
}

template <class T>
void safeRelease(T*& p)
{
    if (p) {
        p->release();
        p = nullptr;
    }
}

}  // namespace engine
