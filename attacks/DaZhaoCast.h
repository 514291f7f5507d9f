// The start of a special move, as the hero's props begin it: the hero
// enters its cast mode, the scripts play the move's announcement, and one
// second later the hero runs the move itself (Actor::DuGuJiuJie_JiNeng and
// relatives). The practice round's palm keeps the hero's mode and starts
// on its own.
#pragma once

class Actor;

namespace DaZhaoCast {
// The wait between the announcement and the move.
constexpr float kAnnounceSeconds = 1.f;

// Always from a clean mode: removeMode, SkillCast, announcement, a shake.
void DuGuJiuJian(Actor* hero);
// SkillCast only from Normal; sound and announcement; no shake yet.
void PaiShanDaoHai(Actor* hero);
void RuLaiShenZhang(Actor* hero);
}  // namespace DaZhaoCast
