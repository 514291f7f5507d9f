// The list of recipes the generator runs: each makes one or a few files of
// the package. Recipes are independent, so they run in parallel.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Package.h"

namespace assetgen {

using Recipe = std::function<void(Package&)>;

class Catalog {
public:
    struct Entry {
        std::string name;
        Recipe make;
    };
    void add(std::string name, Recipe make) { m_Entries.push_back({std::move(name), std::move(make)}); }
    const std::vector<Entry>& entries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

}  // namespace assetgen
