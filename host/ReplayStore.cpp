/*
 * Reads a fixed list of settings keys through the library, then compares two such lists by key to
 * make a one-line message. Presence is kept apart from the text, so a key that is missing and one
 * stored empty count as different.
 */
#include "host/ReplayStore.h"

#include "host/GameLibrary.h"
#include "host/PrintableText.h"

namespace host {

namespace {

// The skills are JiNeng_2 to JiNeng_27 of the sample game's skill table.
constexpr int kFirstSkill = 2;
constexpr int kLastSkill = 27;

std::string shown(const StoreValue* value) { return value && value->present ? printableText(value->value) : "none"; }

}  // namespace

std::vector<std::string> ReplayStore::keys()
{
    std::vector<std::string> keys = {"profile.version", "renwu_t.JiaoCheng_Tag"};
    // Both ends are included: 26 skill keys, 28 with the two above.
    for (int n = kFirstSkill; n <= kLastSkill; ++n) keys.push_back("renwu_t.JiNeng_" + std::to_string(n) + "_Lv");
    return keys;
}

std::vector<StoreValue> ReplayStore::snapshot(GameLibrary& library)
{
    std::vector<StoreValue> values;
    for (const std::string& key : keys()) {
        StoreValue value;
        value.key = key;
        value.present = library.settingsValue(key, value.value);
        values.push_back(value);
    }
    return values;
}

std::string ReplayStore::differences(const std::vector<StoreValue>& recorded, const std::vector<StoreValue>& now)
{
    // A few named, the rest counted: a fresh store differs in every key.
    constexpr int kNamed = 4;
    std::string out;
    int differing = 0;
    for (const StoreValue& then : recorded) {
        const StoreValue* here = nullptr;
        // If a key is listed twice, the last one wins; one not found leaves here null and counts
        // as differing.
        for (const StoreValue& candidate : now)
            if (candidate.key == then.key) here = &candidate;
        const bool same = here && here->present == then.present && (!then.present || here->value == then.value);
        if (same) continue;
        // Counting goes on past the named ones for the tail: 28 differing keys give four named and
        // "and 24 more".
        if (++differing > kNamed) continue;
        if (!out.empty()) out += "; ";
        out += printableText(then.key) + ": recorded " + shown(&then) + ", here " + shown(here);
    }
    if (differing > kNamed) out += "; and " + std::to_string(differing - kNamed) + " more";
    return out;
}

}  // namespace host
