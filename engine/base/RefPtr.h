// Strong reference holder for members: retains on assignment, releases on
// reset and destruction.
#pragma once

#include <utility>

namespace engine {

// T needs retain() and release(). A non-null pointer held here accounts for one reference, and
// dereferencing requires that it is not null.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference of its own; the one a caller already owns stays the caller's to release.
    RefPtr(T* p) : m_p(p) { if (m_p) m_p->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    // Takes over the source's reference, so the count does not change.
    RefPtr(RefPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& o) { reset(o.m_p); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept
    {
        // Without this test a self-move would null the pointer and then release the object.
        if (this != &o) {
            T* old = m_p;
            m_p = o.m_p;
            o.m_p = nullptr;
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }

    void reset(T* p = nullptr)
    {
        if (p == m_p) return;
        // The new object is retained and stored before the old one is released, because that
        // release may destroy the new object's other owner or run code that reads this holder.
        if (p) p->retain();
        T* old = m_p;
        m_p = p;
        if (old) old->release();
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const T* p) const { return m_p == p; }
    bool operator!=(const T* p) const { return m_p != p; }

private:
    T* m_p = nullptr;
};

}  // namespace engine
