#include "tutorial/HxTeachLayer.h"

HxTeachLayer* HxTeachLayer::create()
{
    auto* layer = new HxTeachLayer();
    layer->init();
    layer->autorelease();
    return layer;
}

void HxTeachLayer::doUpdate(float)
{
    // The tutorial's field keeps no round: its clock runs in the practice
    // spawner, its dash in the practice layer.
}
