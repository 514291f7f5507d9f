/*
 * Implements a map of owned pointers: copying clones each key and value, moving hands the pointers
 * over, and assignment frees the old contents first. Lookups compare the keys' contents through
 * VariantLess, so a caller may search with a temporary key.
 */
#include "script/VariantMap.h"

#include <utility>

VariantMap::VariantMap(const VariantMap& other) : Variant(Type_Map) { copyFrom(other); }

VariantMap::VariantMap(VariantMap&& other) noexcept : Variant(Type_Map), m_Entries(std::move(other.m_Entries))
{
    // Both destructors would delete the same objects if the source kept any pointer.
    other.m_Entries.clear();
}

VariantMap& VariantMap::operator=(const VariantMap& other)
{
    if (this != &other) {
        deallocMap();
        copyFrom(other);
    }
    return *this;
}

VariantMap& VariantMap::operator=(VariantMap&& other) noexcept
{
    if (this != &other) {
        deallocMap();
        m_Entries = std::move(other.m_Entries);
        other.m_Entries.clear();
    }
    return *this;
}

void VariantMap::copyFrom(const VariantMap& other)
{
    for (const auto& entry : other.m_Entries) m_Entries.emplace(entry.first->clone(), entry.second->clone());
}

Variant* VariantMap::getViaPtr(Variant* key)
{
    // VariantLess dereferences its arguments, so null must not reach find().
    if (!key) return nullptr;
    auto it = m_Entries.find(key);
    return it == m_Entries.end() ? nullptr : it->second;
}

void VariantMap::setViaPtr(Variant* key, Variant* value)
{
    if (!key || !value) {
        delete key;
        delete value;
        return;
    }
    auto it = m_Entries.find(key);
    if (it != m_Entries.end()) {
        delete it->second;
        it->second = value;
        // The stored key stays in the tree, and the map owns the passed one too, so it is freed
        // here.
        delete key;
        return;
    }
    m_Entries.emplace(key, value);
}

void VariantMap::deallocMap()
{
    for (auto& entry : m_Entries) {
        delete entry.first;
        delete entry.second;
    }
    // clear() compares no keys, so the deleted pointers still in the nodes are not read.
    m_Entries.clear();
}
