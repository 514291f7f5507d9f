// A script table as tagged values (type tag 3): key/value pairs ordered by
// VariantLess. The map owns every key and value it stores.
#pragma once

#include <cstddef>

#include <map>

#include "script/Variant.h"
#include "script/VariantLess.h"

class VariantMap : public Variant {
public:
    using Entries = std::map<Variant*, Variant*, VariantLess>;

    VariantMap() : Variant(Type_Map) {}
    ~VariantMap() override { deallocMap(); }
    VariantMap(const VariantMap& other);
    VariantMap(VariantMap&& other) noexcept;
    VariantMap& operator=(const VariantMap& other);
    VariantMap& operator=(VariantMap&& other) noexcept;

    Variant* getViaPtr(Variant* key) override;
    // A key already present keeps its key object and takes the new value.
    // A null key or value stores nothing (the other one is freed).
    void setViaPtr(Variant* key, Variant* value) override;
    Variant* clone() const override { return new VariantMap(*this); }

    // Frees every key and value.
    void deallocMap();
    size_t size() const { return m_Entries.size(); }
    const Entries& entries() const { return m_Entries; }

private:
    void copyFrom(const VariantMap& other);

    Entries m_Entries;
};
