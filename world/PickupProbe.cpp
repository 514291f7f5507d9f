/*
 * Answers each query by casting the node to the wanted pickup class and reading one value, with a
 * fixed fallback when the cast gives null.
 */
#include "world/PickupProbe.h"

#include "world/Money.h"
#include "world/Prop.h"
#include "world/PropGroup.h"

namespace {

Money* coin(engine::Node* node) { return dynamic_cast<Money*>(node); }
Prop* prop(engine::Node* node) { return dynamic_cast<Prop*>(node); }

}  // namespace

int PickupProbe::coinKind(engine::Node* node) { return coin(node) ? coin(node)->m_Kind : -1; }
float PickupProbe::coinLifeLeft(engine::Node* node) { return coin(node) ? coin(node)->m_LifeLeft : -1.f; }
bool PickupProbe::coinCollected(engine::Node* node) { return coin(node) && coin(node)->m_Collected; }
int PickupProbe::propId(engine::Node* node) { return prop(node) ? prop(node)->getPropId() : -1; }
// The fallback bypasses ofProp because -1 / 3 truncates to 0, which is a real group.
int PickupProbe::propGroup(engine::Node* node) { return prop(node) ? PropGroup::ofProp(prop(node)->getPropId()) : -1; }
