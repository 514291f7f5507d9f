// An instant action that calls a function once: a plain callable, one that
// takes the target node, one that takes the node and a data pointer, or a
// member function of an object. An object that is a Ref is retained for as
// long as the action exists, so it outlives a pending call.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    static CallFunc* create(std::function<void(Node*)> fn);
    static CallFunc* create(std::function<void(Node*, void*)> fn, void* data);

    template <class T>
    static CallFunc* create(T* object, void (T::*method)())
    {
        if (!object || !method) return createInvalid();
        return createRetaining([object, method](Node*) { (object->*method)(); }, asRef(object));
    }
    template <class T>
    static CallFunc* create(T* object, void (T::*method)(Node*))
    {
        if (!object || !method) return createInvalid();
        return createRetaining([object, method](Node* node) { (object->*method)(node); }, asRef(object));
    }
    template <class T>
    static CallFunc* create(T* object, void (T::*method)(Node*, void*), void* data)
    {
        if (!object || !method) return createInvalid();
        return createRetaining([object, method, data](Node* node) { (object->*method)(node, data); },
                               asRef(object));
    }

    // A call-back of the same function (and retained object).
    CallFunc* reverse() const override;

protected:
    CallFunc(std::function<void(Node*)> fn, Ref* retained);
    void update(float t) override;

private:
    static CallFunc* createRetaining(std::function<void(Node*)> fn, Ref* retained);
    // An empty call-back, after a log line.
    static CallFunc* createInvalid();
    template <class T>
    static Ref* asRef(T* object)
    {
        if constexpr (std::is_base_of_v<Ref, T>)
            return object;
        else
            return nullptr;
    }

    std::function<void(Node*)> m_fn;
    RefPtr<Ref> m_retained;
};

}  // namespace engine
