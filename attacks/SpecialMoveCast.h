// The start of a special move, shared by the hero's prop effects and the
// practice round: the hero enters its cast mode, the scripts play the
// move's announcement, and one second later the hero runs the move itself
// (Actor::DuGuJiuJie_JiNeng and relatives).
#pragma once

class Actor;

namespace SpecialMoveCast {
// The wait between the announcement and the move.
constexpr float kAnnounceSeconds = 1.f;

// Always from a clean mode: removeMode, SkillCast, announcement, a shake.
void DuGuJiuJian(Actor* hero);
// SkillCast only from Normal; sound and announcement; no shake yet.
void PaiShanDaoHai(Actor* hero);
void RuLaiShenZhang(Actor* hero);
}  // namespace SpecialMoveCast
