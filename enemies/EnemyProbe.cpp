/*
 * Answers each question by casting the node to Monster and reading one field or getter, so nothing
 * is kept between calls.
 */
#include "enemies/EnemyProbe.h"

#include "enemies/Monster.h"

namespace {

// dynamic_cast yields null both for a null node and for another type, so one test covers both.
Monster* monster(engine::Node* node) { return dynamic_cast<Monster*>(node); }

}  // namespace

int EnemyProbe::kind(engine::Node* node) { return monster(node) ? monster(node)->m_Kind : -1; }
int EnemyProbe::state(engine::Node* node) { return monster(node) ? monster(node)->getState() : -1; }
int EnemyProbe::moveAI(engine::Node* node) { return monster(node) ? monster(node)->getMoveAI() : -1; }
int EnemyProbe::hitsLeft(engine::Node* node) { return monster(node) ? monster(node)->m_Hits : -1; }
float EnemyProbe::liveTime(engine::Node* node) { return monster(node) ? monster(node)->getLiveTime() : -1.f; }
float EnemyProbe::deathTimer(engine::Node* node) { return monster(node) ? monster(node)->getDeathTimer() : -1.f; }
