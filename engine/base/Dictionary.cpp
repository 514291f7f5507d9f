/*
 * Stores a reference-counted object under each key and takes one reference on the way in, giving
 * it back when the entry is replaced, removed or cleared. Lookups lend the stored pointer without
 * a retain, so a caller that keeps it must retain it. The typed reads go through the same lookup
 * and accept only StringObject values.
 */
#include "engine/base/Dictionary.h"

#include <cstdlib>

#include "engine/base/StringObject.h"

namespace engine {

Dictionary* Dictionary::create()
{
    return autoreleased(new Dictionary());
}

Dictionary::~Dictionary() { removeAllObjects(); }

Ref* Dictionary::objectForKey(const std::string& key) const
{
    auto it = m_items.find(key);
    return it == m_items.end() ? nullptr : it->second;
}

void Dictionary::setObject(Ref* object, const std::string& key)
{
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    // Retained before the old value is released: storing the object already under this key could
    // otherwise drop its last reference.
    object->retain();
    auto it = m_items.find(key);
    if (it != m_items.end()) {
        Ref* old = it->second;
        it->second = object;
        old->release();
    } else {
        m_items.emplace(key, object);
    }
}

void Dictionary::removeObjectForKey(const std::string& key)
{
    auto it = m_items.find(key);
    if (it == m_items.end()) return;
    Ref* old = it->second;
    // The entry goes before the release, since release() may run a destructor that reads this
    // dictionary.
    m_items.erase(it);
    old->release();
}

void Dictionary::removeAllObjects()
{
    std::map<std::string, Ref*> items;
    // Swapping first leaves the dictionary empty while destructors run.
    items.swap(m_items);
    for (auto& kv : items) kv.second->release();
}

std::vector<std::string> Dictionary::allKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_items.size());
    for (auto& kv : m_items) keys.push_back(kv.first);
    return keys;
}

std::string Dictionary::valueForKey(const std::string& key) const
{
    auto* s = dynamic_cast<StringObject*>(objectForKey(key));
    return s ? s->getString() : std::string();
}

int Dictionary::intForKey(const std::string& key, int fallback) const
{
    // A missing key and a value of another type both give the fallback. A StringObject holding
    // "abc" gives 0, because the text is parsed and the fallback is not used.
    auto* s = dynamic_cast<StringObject*>(objectForKey(key));
    return s ? s->intValue() : fallback;
}

float Dictionary::floatForKey(const std::string& key, float fallback) const
{
    auto* s = dynamic_cast<StringObject*>(objectForKey(key));
    return s ? s->floatValue() : fallback;
}

}  // namespace engine
