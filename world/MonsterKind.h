// Monster kinds: the first argument of GameObjManager::createMonster.
#pragma once

namespace MonsterKind {
enum Value : int {
    ShiSheng = 1,    // one hit; touching kills the hero
    NanGuaGuai = 2,  // one hit; dies on contact and slows the hero
    ZuoGui = 3,      // one hit; harmless, shots cannot hurt it
    TwoHitA = 4,     // two hits; touching kills the hero
    TwoHitB = 5,     // two hits; touching kills the hero
    ShiTouRen = 6,   // three hits; a boss
};

inline bool isValid(int kind) { return kind >= ShiSheng && kind <= ShiTouRen; }
}  // namespace MonsterKind
