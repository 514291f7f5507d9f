// The order of map keys: by type tag, then integers by value and strings
// by strcmp; anything else with equal tags is not ordered.
#pragma once

class Variant;

struct VariantLess {
    bool operator()(const Variant* a, const Variant* b) const;
    bool operator()(const Variant& a, const Variant& b) const { return (*this)(&a, &b); }
};
