/*
 * Finds shots by walking the current layer's children in list order, so an index from here holds
 * only until those children change.
 */
#include "attacks/ShotBinding.h"

#include "attacks/Shot.h"
#include "world/GameObjManager.h"

namespace {

template <class Visit>
void eachShot(Visit visit)
{
    engine::Node* layer = GameObjManager::getInstance()->getCurLayer();
    if (!layer) return;
    for (engine::Node* child : layer->getChildren())
        if (auto* shot = dynamic_cast<Shot*>(child))
            if (!visit(shot)) return;
}

}  // namespace

int ShotBinding::getShotCount()
{
    int n = 0;
    eachShot([&n](Shot*) {
        ++n;
        return true;
    });
    return n;
}

Shot* ShotBinding::getShotAt(int index)
{
    Shot* found = nullptr;
    int i = 0;
    eachShot([&](Shot* shot) {
        // Counts up past each shot, so a negative or too large index matches none and null is
        // returned.
        if (i++ != index) return true;
        found = shot;
        return false;
    });
    return found;
}
