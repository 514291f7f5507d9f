// The tutorial's play field: every object of the guided round lives on it.
// It is a GameLayer with the same HUD and touch handlers, but its frame does
// nothing: no clock, missions, background change, dash or stamina drain
// (the practice layer above it runs the tutorial's own dash).
#pragma once

#include "scene/GameLayer.h"

class HxTeachLayer : public GameLayer {
public:
    // Built as a GameLayer (statistics reset and script reads included).
    static HxTeachLayer* create();

    void doUpdate(float dt) override;

protected:
    HxTeachLayer() = default;
};
