// Every sound of the package, synthesized and encoded as MP3: short effects
// that suit their skill, the start jingle, the looping title music and the
// three looping in-round tracks.
#include "demo/art/Art.h"
#include "demo/art/Recipes.h"
#include "tools/assetgen/Sound.h"

namespace demo_art {

namespace {

using assetgen::Envelope;
using assetgen::Sound;
using assetgen::Tone;
using assetgen::Wave;

constexpr int kEffectKbps = 64;
constexpr int kMusicKbps = 80;
constexpr float kMusicPeak = 0.35f;

// Fills the fields nearly every sound needs. Lowpass and vibrato are not parameters and keep
// Tone's defaults, so recipes that want them set them on the returned Tone before passing it to
// add.
Tone tone(Wave w, float start, float dur, float f0, float f1, float vol, Envelope env = Envelope())
{
    Tone t;
    t.wave = w;
    t.start = start;
    t.duration = dur;
    t.freq = f0;
    t.freqEnd = f1;
    t.volume = vol;
    t.env = env;
    return t;
}

Envelope env(float a, float d, float s, float r) { return Envelope{a, d, s, r}; }

// Builds on tone(), so the two rates travel in freq and freqEnd, where a pitched wave carries its
// start and end frequency.
Tone noise(float start, float dur, float rate0, float rate1, float vol, float lowpass, Envelope e)
{
    Tone t = tone(Wave::Noise, start, dur, rate0, rate1, vol, e);
    t.lowpass = lowpass;
    return t;
}

// Struck metal: inharmonic partials with long decays (bells, gongs).
void strike(Sound& s, float start, float f, float length, float vol, const std::vector<float>& ratios)
{
    // Each higher partial is quieter and dies sooner than the one before. For the gong's fifth
    // ratio, 3.3, that gives 363 Hz at volume 0.7 / 3.8 = 0.18 with a release of 2.2 / 2.6 = 0.85
    // s. The note itself lasts 0.01 s, so nearly all that is heard is release.
    for (size_t i = 0; i < ratios.size(); ++i)
        s.add(tone(Wave::Sine, start, 0.01f, f * ratios[i], 0, vol / (1 + i * 0.7f),
                   env(0.002f, 0.01f, 1, length / (1 + i * 0.4f))));
}

// A falling sine thump plus a burst of filtered noise. A larger size starts the thump higher,
// rings longer and makes the noise duller: 1.4 gives 168 Hz, a 0.49 s thump release and a lowpass
// near 1286. It also divides the lowpass, so size must be above zero.
void boom(Sound& s, float start, float size)
{
    s.add(tone(Wave::Sine, start, 0.05f, 120 * size, 35, 0.9f, env(0.002f, 0.05f, 0.8f, 0.35f * size)));
    s.add(noise(start, 0.08f, 9000, 2000, 0.6f, 1800 / size, env(0.001f, 0.05f, 0.5f, 0.4f * size)), 7);
}

// Attack and release scale with length, so the swell keeps its shape at different lengths. The
// note takes 0.6 of length and the release 0.4, which together make up the whole.
void whoosh(Sound& s, float start, float length, float from, float to, float vol)
{
    s.add(noise(start, length * 0.6f, from, to, vol, 3000, env(length * 0.4f, 0.05f, 0.8f, length * 0.4f)), 3);
}

using Maker = Sound (*)();

struct Effect {
    const char* file;
    Maker make;
    // Music peaks at kMusicPeak and plays under the effects: the music, an
    // effect and the gun that fires all the time stay below full scale
    // together (measured through SDL's disk driver). Lower for sounds
    // played often or many at once.
    float peak = 0.4f;
};

// --- effects -------------------------------------------------------------

Sound coinDing()
{  // a coin taken (played by the sample's scripts): two quick bright notes
    Sound s;
    s.add(tone(Wave::Sine, 0, 0.06f, 1568, 0, 0.5f, env(0.001f, 0.02f, 0.6f, 0.06f)));
    s.add(tone(Wave::Sine, 0.05f, 0.1f, 2093, 0, 0.5f, env(0.001f, 0.03f, 0.5f, 0.12f)));
    return s;
}

Sound click()
{  // pause button
    Sound s;
    s.add(tone(Wave::Square, 0, 0.03f, 1200, 900, 0.4f, env(0.001f, 0.02f, 0.5f, 0.04f)));
    s.add(tone(Wave::Sine, 0.04f, 0.03f, 1600, 0, 0.3f, env(0.001f, 0.02f, 0.5f, 0.05f)));
    return s;
}

Sound vortex()
{  // XiXinDaFa: a swirling suck
    Sound s;
    whoosh(s, 0, 1.2f, 800, 6000, 0.5f);
    Tone t = tone(Wave::Sine, 0, 1.0f, 200, 900, 0.4f, env(0.1f, 0.2f, 0.8f, 0.3f));
    t.vibratoHz = 9;
    t.vibratoDepth = 0.08f;
    s.add(t);
    return s;
}

Sound swordShing()
{  // DuGuJiuJian: a sword drawn (played twenty at once: keep it soft)
    Sound s;
    strike(s, 0, 1800, 0.35f, 0.25f, {1, 1.47f, 2.09f, 2.56f});
    s.add(noise(0, 0.05f, 12000, 6000, 0.15f, 0, env(0.001f, 0.03f, 0.5f, 0.15f)), 5);
    return s;
}

Sound cannonUp()
{  // HeDanJiQiang pickup
    Sound s;
    boom(s, 0, 1.4f);
    // Three rising beeps, each starting at the pitch where the previous one ended: 440 to 660, 660
    // to 880, 880 to 1100 Hz.
    for (int i = 0; i < 3; ++i)
        s.add(tone(Wave::Square, 0.35f + i * 0.18f, 0.12f, 440 + i * 220, 660 + i * 220, 0.25f,
                   env(0.005f, 0.05f, 0.7f, 0.05f)));
    return s;
}

Sound fireRing()
{  // JiuYangShengGong: a roaring fire ring
    Sound s;
    s.add(noise(0, 0.9f, 3000, 800, 0.7f, 2500, env(0.05f, 0.2f, 0.7f, 0.4f)), 11);
    s.add(tone(Wave::Saw, 0, 0.6f, 110, 70, 0.3f, env(0.05f, 0.2f, 0.6f, 0.4f)));
    boom(s, 0.05f, 1.0f);
    return s;
}

Sound ironBall()
{  // KuangShenTieQiu: a clang and a heavy whirl
    Sound s;
    strike(s, 0, 320, 0.5f, 0.5f, {1, 2.76f, 5.4f});
    whoosh(s, 0.1f, 0.7f, 1500, 500, 0.4f);
    return s;
}

Sound gatlingUp()
{  // GeLinJiQiang pickup: rattling fire
    Sound s;
    // Fourteen shots 0.06 s apart, each a noise crack with a low thump under it. The cracks get
    // their own numbers, 20 to 33.
    for (int i = 0; i < 14; ++i) {
        s.add(noise(i * 0.06f, 0.015f, 7000, 3000, 0.6f, 4000, env(0.001f, 0.01f, 0.5f, 0.04f)), 20 + i);
        s.add(tone(Wave::Sine, i * 0.06f, 0.01f, 180, 60, 0.4f, env(0.001f, 0.01f, 0.6f, 0.04f)));
    }
    return s;
}

// Climbs the major pentatonic scale from root, one note per step seconds. The 0.25 s release is
// longer than the steps used here, so neighbouring notes ring into each other.
Sound pentatonicRun(float root, int notes, float step, Wave w, float vol)
{
    // Semitones above the root over two octaves. The modulo below must match the entry count; a
    // run of more than eleven notes starts again from the root.
    static const int kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    Sound s;
    for (int i = 0; i < notes; ++i) {
        // Twelve semitones double the frequency, so the sixth note of a run on 660 Hz is 1320 Hz.
        float f = root * std::pow(2.0f, kSteps[i % 11] / 12.0f);
        s.add(tone(w, i * step, step * 0.8f, f, 0, vol, env(0.003f, 0.05f, 0.5f, 0.25f)));
    }
    return s;
}

Sound sunflower()
{  // KuiHuaDianXue: plucked bright notes and a chime
    Sound s = pentatonicRun(660, 6, 0.07f, Wave::Triangle, 0.35f);
    strike(s, 0.45f, 2200, 0.6f, 0.25f, {1, 2.4f});
    return s;
}

Sound palmSlam()
{  // PaiShanDaoHai: eleven palms thunder down
    Sound s;
    // The sizes grow from 1.3 to 1.7, so each hit rings longer than the one before.
    for (int i = 0; i < 5; ++i) boom(s, i * 0.12f, 1.3f + 0.1f * i);
    s.add(noise(0, 1.0f, 400, 150, 0.5f, 300, env(0.05f, 0.3f, 0.6f, 0.6f)), 31);
    return s;
}

Sound gong()
{  // RuLaiShenZhang: a temple gong
    Sound s;
    strike(s, 0, 110, 2.2f, 0.7f, {1, 1.52f, 2.03f, 2.74f, 3.3f});
    boom(s, 0, 1.8f);
    return s;
}

Sound dragonRoar()
{  // XiaoLongFuTi
    Sound s;
    Tone t = tone(Wave::Saw, 0, 0.9f, 140, 90, 0.5f, env(0.08f, 0.2f, 0.8f, 0.3f));
    t.vibratoHz = 28;
    t.vibratoDepth = 0.06f;
    t.lowpass = 1200;
    s.add(t);
    s.add(noise(0, 0.9f, 2000, 900, 0.4f, 1500, env(0.1f, 0.2f, 0.7f, 0.3f)), 41);
    return s;
}

Sound shoeSwish()
{  // AnRanXiaoHunXie in the practice round
    Sound s;
    // Each swish lasts 0.2 s but the next starts after 0.15 s, so they overlap.
    for (int i = 0; i < 3; ++i) whoosh(s, i * 0.15f, 0.2f, 2500, 6000, 0.5f);
    return s;
}

Sound tankShell()
{  // each tank shell
    Sound s;
    boom(s, 0, 0.9f);
    s.add(tone(Wave::Square, 0, 0.04f, 300, 90, 0.25f, env(0.001f, 0.02f, 0.5f, 0.06f)));
    return s;
}

Sound shiftMagic()
{  // QianKunDaNuoYi: heaven and earth turn
    Sound s;
    Tone up = tone(Wave::Sine, 0, 0.5f, 300, 1200, 0.35f, env(0.05f, 0.1f, 0.8f, 0.2f));
    // Mirrors the rising tone and starts 0.05 s before that one's duration ends, so the turn has
    // no gap.
    Tone down = tone(Wave::Sine, 0.45f, 0.5f, 1200, 300, 0.35f, env(0.05f, 0.1f, 0.8f, 0.2f));
    up.vibratoHz = down.vibratoHz = 7;
    up.vibratoDepth = down.vibratoDepth = 0.03f;
    s.add(up);
    s.add(down);
    s.mix(pentatonicRun(1320, 5, 0.05f, Wave::Sine, 0.15f), 0.2f);
    return s;
}

Sound staffSpin()
{  // DaGouBang
    Sound s;
    // Spacing equals length, so the four whooshes follow end to end and finish at 0.64 s, just
    // before the strike at 0.65 s.
    for (int i = 0; i < 4; ++i) whoosh(s, i * 0.16f, 0.16f, 1200, 3500, 0.45f);
    strike(s, 0.65f, 520, 0.2f, 0.3f, {1, 2.1f});
    return s;
}

Sound bubblePop()
{  // the bubble gun, twice a second: soft
    Sound s;
    s.add(tone(Wave::Sine, 0, 0.06f, 380, 900, 0.45f, env(0.002f, 0.03f, 0.6f, 0.05f)));
    s.add(tone(Wave::Sine, 0.05f, 0.02f, 1400, 1800, 0.15f, env(0.001f, 0.01f, 0.5f, 0.03f)));
    return s;
}

Sound iceChimes()
{  // XuanMingShenZhang: the ice palm
    Sound s;
    for (int i = 0; i < 6; ++i) strike(s, i * 0.06f, 1800 + i * 260.0f, 0.5f, 0.22f, {1, 2.7f});
    s.add(noise(0, 0.5f, 12000, 8000, 0.2f, 0, env(0.02f, 0.1f, 0.6f, 0.3f)), 51);
    return s;
}

Sound bellShield()
{  // XuanMingZhiDun: the golden bell
    Sound s;
    strike(s, 0, 220, 1.6f, 0.6f, {1, 2.0f, 2.4f, 3.0f, 4.2f});
    return s;
}

// Shared by the two YiYangZhi hits. The pitch drops to 30 percent of f, so 1400 Hz falls to 420
// and 2200 Hz to 660, under a fast, deep vibrato.
Sound zap(float f)
{
    Sound s;
    Tone t = tone(Wave::Square, 0, 0.12f, f, f * 0.3f, 0.35f, env(0.001f, 0.05f, 0.6f, 0.1f));
    t.vibratoHz = 60;
    t.vibratoDepth = 0.2f;
    s.add(t);
    s.add(noise(0, 0.08f, 9000, 4000, 0.25f, 0, env(0.001f, 0.03f, 0.5f, 0.08f)), 61);
    return s;
}

Sound flowerStrike() { return zap(1400); }  // YiYangZhi: a homing flower strikes
Sound swordHit() { return zap(2200); }      // YiYangZhi B: sword qi hits

Sound arrowBlast()
{  // YiYangZhi A: the explosive arrow bursts
    Sound s;
    boom(s, 0, 1.1f);
    s.add(tone(Wave::Sine, 0, 0.05f, 900, 300, 0.3f, env(0.001f, 0.03f, 0.6f, 0.1f)));
    return s;
}

Sound dash()
{  // YouMingManBu
    Sound s;
    whoosh(s, 0, 0.35f, 1500, 7000, 0.6f);
    return s;
}

Sound moonRabbit()
{  // YueZhiShenTu: sparkly rise
    Sound s = pentatonicRun(880, 9, 0.06f, Wave::Sine, 0.3f);
    // Lands just after the ninth and last note of the run starts at 0.48 s, and close to its pitch
    // of about 2637 Hz.
    strike(s, 0.55f, 2640, 0.5f, 0.2f, {1, 2.0f});
    return s;
}

Sound heroDown()
{  // ZhuJiaoSeWang: a sad falling wah-wah
    Sound s;
    const float notes[] = {392, 370, 349, 311};
    for (int i = 0; i < 4; ++i) {
        // The first three notes are short; the last is held for 0.6 s, sags by a tenth from 311 to
        // about 280 Hz and alone gets a vibrato rate.
        Tone t = tone(Wave::Saw, i * 0.3f, i == 3 ? 0.6f : 0.22f, notes[i], i == 3 ? notes[i] * 0.9f : 0, 0.3f,
                      env(0.02f, 0.05f, 0.8f, 0.15f));
        t.lowpass = 1500;
        t.vibratoHz = i == 3 ? 6 : 0;
        t.vibratoDepth = 0.03f;
        s.add(t);
    }
    return s;
}

Sound freeze()
{  // ZiXiaShenGong: everything stops
    Sound s;
    Tone t = tone(Wave::Triangle, 0, 0.9f, 1600, 200, 0.35f, env(0.01f, 0.2f, 0.6f, 0.3f));
    s.add(t);
    s.add(tone(Wave::Sine, 0, 1.0f, 82, 0, 0.4f, env(0.1f, 0.2f, 0.8f, 0.3f)));
    // Uses the complete ice palm sound, so a change to iceChimes() is heard here as well.
    s.mix(iceChimes(), 0.1f, 0.5f);
    return s;
}

Sound startJingle()
{  // YouXiKaiShi: the round begins
    Sound s;
    // Pairs of frequency in Hz and length in seconds; the running sum of the lengths gives each
    // note its start.
    const float melody[][2] = {{523, 0.15f}, {587, 0.15f}, {659, 0.15f}, {784, 0.3f},
                               {659, 0.15f}, {784, 0.15f}, {1047, 0.6f}};
    float at = 0;
    for (const auto& n : melody) {
        s.add(tone(Wave::Square, at, n[1] * 0.9f, n[0], 0, 0.25f, env(0.005f, 0.05f, 0.7f, 0.1f)));
        // Doubles the melody an octave lower.
        s.add(tone(Wave::Triangle, at, n[1] * 0.9f, n[0] / 2, 0, 0.3f, env(0.005f, 0.05f, 0.7f, 0.1f)));
        at += n[1];
    }
    // Here at is the end of the melody, 1.65 s, so the bell falls on the start of the last note.
    // The 0.6 must follow that note's length.
    strike(s, at - 0.6f, 523, 1.0f, 0.3f, {1, 2, 3});
    for (int i = 0; i < 8; ++i)
        s.add(noise(i * 0.15f, 0.02f, 8000, 8000, 0.15f, 0, env(0.001f, 0.02f, 0.3f, 0.05f)), 70 + i);
    return s;
}

// File, recipe, peak level. The sword storm plays its sound once per sword,
// twenty in the same frame: each copy is a twentieth of what is heard.
const Effect kEffects[] = {
    {"musice/dianjicanting.mp3", click},          {"musice/douzhuanxingyi.mp3", vortex},
    {"musice/dugujiujian.mp3", swordShing, 0.025f}, {"musice/huimiedanmu.mp3", cannonUp},
    {"musice/huowangtianluo.mp3", fireRing},      {"musice/huoyuntieqiu.mp3", ironBall},
    {"musice/jiateyingjiqiang.mp3", gatlingUp},   {"musice/lanhuafuxueshou.mp3", sunflower},
    {"musice/paishandaohai.mp3", palmSlam},       {"musice/rulaishenzhang.mp3", gong},
    {"musice/shenlonghuti.mp3", dragonRoar},      {"musice/shuangxuefenfeixie.mp3", shoeSwish},
    {"musice/sishentanke.mp3", tankShell, 0.3f},  {"musice/wanfaguizong.mp3", shiftMagic},
    {"musice/xianglongbangfa.mp3", staffSpin},    {"musice/xiaomibuqiang.mp3", bubblePop, 0.2f},
    {"musice/xuanmingshenzhang.mp3", iceChimes},  {"musice/xuanmingzhidun.mp3", bellShield},
    {"musice/yiyangzhi.mp3", flowerStrike, 0.3f}, {"musice/yiyangzhiA.mp3", arrowBlast},
    {"musice/yiyangzhiB.mp3", swordHit, 0.3f},    {"musice/youmingmanbu.mp3", dash},
    {"musice/yuezhishentu.mp3", moonRabbit},      {"musice/zhujiaosewang.mp3", heroDown},
    {"musice/zixiashengong.mp3", freeze},         {"musice/youxikaishi.mp3", startJingle},
    {"musice/jinbi.mp3", coinDing, 0.25f},
};

// --- music ---------------------------------------------------------------

struct Track {
    const char* file;
    float bpm;
    float root;  // Hz of scale degree 0
    int bars;    // 4 beats each
    Wave lead;
    // Must not be empty, because music() takes the bar number modulo its size. Eight chords over
    // twelve bars play once in full and then the first four again.
    std::vector<int> chords;  // scale degree of each bar's chord root
    // Drives the choice of rhythms, notes and rests in the lead phrase; chords, bass and drums do
    // not depend on it.
    uint32_t seed;
    bool drums;
};

// Major pentatonic degrees in semitones, over three octaves.
float degree(float root, int d)
{
    static const int kPenta[] = {0, 2, 4, 7, 9};
    // Rounds down for negative degrees too, since plain integer division would round toward zero
    // and give a negative index. Degree -1 gives octave -1 and index 4, or 9 - 12 = -3 semitones.
    int octave = d >= 0 ? d / 5 : (d - 4) / 5;
    int idx = d - octave * 5;
    return root * std::pow(2.0f, (kPenta[idx] + 12 * octave) / 12.0f);
}

Sound music(const Track& tr)
{
    Sound s;
    float beat = 60.0f / tr.bpm;
    float length = tr.bars * 4 * beat;
    Random rng(tr.seed);
    int note = 5;
    // The melody repeats every four bars with a varied second half, so it
    // is recognisable and still moves.
    std::vector<std::pair<int, float>> phrase;  // (degree or -99 rest, beats)
    static const float kRhythms[][4] = {{1, 1, 1, 1}, {0.5f, 0.5f, 1, 2}, {1.5f, 0.5f, 1, 1}, {2, 1, 0.5f, 0.5f}};
    for (int bar = 0; bar < 4; ++bar) {
        const float* r = kRhythms[rng.below(4)];
        for (int k = 0; k < 4; ++k) {
            note += rng.below(5) - 2;
            note = std::max(2, std::min(11, note));
            phrase.push_back({rng.uniform() < 0.1f ? -99 : note, r[k]});
        }
    }
    for (int bar = 0; bar < tr.bars; ++bar) {
        float t0 = bar * 4 * beat;
        int chord = tr.chords[bar % tr.chords.size()];
        // Bass on beats 1 and 3, a pad on the chord.
        for (int b = 0; b < 4; b += 2)
            s.add(tone(Wave::Triangle, t0 + b * beat, beat * 0.9f, degree(tr.root / 4, chord), 0, 0.35f,
                       env(0.005f, 0.1f, 0.7f, 0.08f)));
        for (int k : {0, 2, 4}) {
            Tone pad = tone(Wave::Sine, t0, 4 * beat * 0.95f, degree(tr.root / 2, chord + k), 0, 0.07f,
                            env(0.2f, 0.3f, 0.8f, 0.3f));
            s.add(pad);
        }
        if (tr.drums)
            for (int b = 0; b < 8; ++b) {
                float t = t0 + b * beat * 0.5f;
                if (b % 4 == 0) s.add(tone(Wave::Sine, t, 0.04f, 140, 45, 0.55f, env(0.001f, 0.04f, 0.6f, 0.12f)));
                if (b % 4 == 2)
                    s.add(noise(t, 0.03f, 6000, 3000, 0.3f, 4500, env(0.001f, 0.03f, 0.4f, 0.1f)), bar * 8 + b);
                s.add(noise(t, 0.01f, 12000, 12000, 0.08f, 0, env(0.001f, 0.01f, 0.3f, 0.03f)), 900 + bar * 8 + b);
            }
    }
    // Lead: the phrase, an octave variation every other four bars.
    for (int rep = 0; rep * 4 < tr.bars; ++rep) {
        float t = rep * 16 * beat;
        for (size_t i = 0; i < phrase.size(); ++i) {
            auto [d, beats] = phrase[i];
            if (d != -99) {
                int dd = (rep % 2 == 1 && i >= phrase.size() / 2) ? d + (i % 2 ? 1 : -1) : d;
                Tone lead = tone(tr.lead, t, beats * beat * 0.85f, degree(tr.root, dd), 0, 0.18f,
                                 env(0.01f, 0.08f, 0.6f, 0.12f));
                lead.vibratoHz = 5;
                lead.vibratoDepth = 0.006f;
                if (tr.lead != Wave::Sine) lead.lowpass = 3000;
                s.add(lead);
            }
            t += beats * beat;
        }
    }
    s.echo(beat * 0.75f, 0.3f, 0.25f);
    s.loopTo(length);  // tails fold onto the start: the track loops cleanly
    s.normalize(kMusicPeak);
    return s;
}

// Title music and the three in-round tracks.
const Track kTracks[] = {
    {"musice/youxifengmian.mp3", 96, 392, 8, Wave::Triangle, {0, 3, 4, 0, 5, 3, 1, 4}, 11, false},
    {"musice/youxizhong_A.mp3", 132, 440, 16, Wave::Square, {0, 0, 3, 4, 5, 3, 4, 0}, 21, true},
    {"musice/youxizhong_B.mp3", 120, 349, 12, Wave::Saw, {5, 3, 0, 4, 5, 1, 4, 4}, 31, true},
    {"musice/youxizhong_C.mp3", 144, 494, 16, Wave::Square, {0, 4, 5, 3, 0, 4, 3, 4}, 41, true},
};

}  // namespace

void addSoundRecipes(assetgen::Catalog& catalog)
{
    for (const Effect& e : kEffects) {
        // The lambda copies a pointer into a table that lives as long as the program, so it stays
        // valid after this function returns.
        const Effect* effect = &e;
        catalog.add(e.file, [effect](Package& p) {
            Sound s = effect->make();
            s.finish(effect->peak);
            p.writeSound(effect->file, s, kEffectKbps);
        });
    }
    // kTracks holds vectors and is built during startup, so this function must not be called from
    // another file's static initializer. Unlike effects, tracks skip finish() because music() has
    // already set their level.
    for (const Track& t : kTracks) {
        const Track* track = &t;
        catalog.add(t.file, [track](Package& p) { p.writeSound(track->file, music(*track), kMusicKbps); });
    }
}

}  // namespace demo_art
