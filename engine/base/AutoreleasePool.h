// Objects whose one release is deferred to the end of the current frame.
#pragma once

#include <cstddef>

#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void add(Ref* object);
    // Releases every queued object once. Objects queued while draining are
    // released in the same drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
    std::vector<Ref*> m_spare;  // storage of the last drained batch
};

}  // namespace engine
