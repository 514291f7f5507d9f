// String-keyed map of counted objects; retains its values. Keys iterate in
// sorted order so walks are deterministic.
#pragma once

#include <cstddef>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Dictionary : public Ref {
public:
    static Dictionary* create();
    ~Dictionary() override;

    size_t count() const { return m_items.size(); }
    Ref* objectForKey(const std::string& key) const;
    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    std::vector<std::string> allKeys() const;

    // Typed reads of string values (property lists store numbers as text).
    std::string valueForKey(const std::string& key) const;
    int intForKey(const std::string& key, int fallback = 0) const;
    float floatForKey(const std::string& key, float fallback = 0.f) const;

    const std::map<std::string, Ref*>& items() const { return m_items; }

private:
    Dictionary() = default;
    std::map<std::string, Ref*> m_items;
};

}  // namespace engine
