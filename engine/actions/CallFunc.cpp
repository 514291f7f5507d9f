/*
 * Wraps each form of callable into one function taking the node, so a single update serves them
 * all. Invalid input still yields an action, with an empty function that update skips.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/Log.h"

namespace engine {

CallFunc::CallFunc(std::function<void(Node*)> fn, Ref* retained) : m_fn(std::move(fn)), m_retained(retained) {}

CallFunc* CallFunc::createRetaining(std::function<void(Node*)> fn, Ref* retained)
{
    return autoreleased(new CallFunc(std::move(fn), retained));
}

CallFunc* CallFunc::createInvalid()
{
    log("actions", "call-back without an object or function: it will do nothing");
    return createRetaining({}, nullptr);
}

CallFunc* CallFunc::create(std::function<void()> fn)
{
    // Tested before wrapping: a lambda around an empty function would count as set and throw when
    // called.
    if (!fn) return createInvalid();
    return createRetaining([fn = std::move(fn)](Node*) { fn(); }, nullptr);
}

CallFunc* CallFunc::create(std::function<void(Node*)> fn)
{
    if (!fn) return createInvalid();
    return createRetaining(std::move(fn), nullptr);
}

CallFunc* CallFunc::create(std::function<void(Node*, void*)> fn, void* data)
{
    if (!fn) return createInvalid();
    // Only the pointer is captured, so the data must outlive the call.
    return createRetaining([fn = std::move(fn), data](Node* node) { fn(node, data); }, nullptr);
}

void CallFunc::update(float)
{
    if (!m_fn) return;
    // The call may drop the last outside reference to this action's
    // owner; the manager (or the enclosing action) keeps this one alive.
    m_fn(m_target);
}

// Shares the retained object, so the copy keeps it alive too.
CallFunc* CallFunc::reverse() const { return createRetaining(m_fn, m_retained.get()); }

}  // namespace engine
