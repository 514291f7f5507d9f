/*
 * Builds mono sound by adding into one sample buffer: tones are rendered sample by sample through
 * an envelope and a low-pass, other buffers are laid over it, and echo feeds it back on itself.
 * Those steps lengthen the buffer before writing, so parts may be added in any order of start
 * time. Levelling, fading and looping work on the whole buffer and therefore belong after the
 * parts are in.
 */
#include "tools/assetgen/Sound.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Random.h"

namespace assetgen {

namespace {
constexpr float kTwoPi = 6.2831853f;

// Gain at t seconds; the release is counted from duration. A stage of zero length is never
// entered, so none of the divisions meets a zero.
float envelopeAt(const Envelope& e, float t, float duration)
{
    if (t < 0) return 0;
    if (t < e.attack) return t / e.attack;
    if (t < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    if (t < duration) return e.sustain;
    float r = t - duration;
    if (r < e.release) return e.sustain * (1.0f - r / e.release);
    return 0;
}
}  // namespace

void Sound::add(const Tone& tone, uint32_t seed)
{
    float length = tone.duration + tone.env.release;
    size_t first = static_cast<size_t>(std::max(0.0f, tone.start) * m_Rate);
    size_t count = static_cast<size_t>(length * m_Rate);
    ensure(first + count + 1);
    Random rng(seed);
    float phase = 0, lp = 0, held = 0;
    float freqEnd = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
    // One-pole low-pass factor: 1000 Hz at a rate of 22050 gives about 0.25, and 1 passes the wave
    // unchanged.
    float alpha = tone.lowpass > 0 ? 1.0f - std::exp(-kTwoPi * tone.lowpass / m_Rate) : 1.0f;
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / m_Rate;
        float k = tone.duration > 0 ? std::min(1.0f, t / tone.duration) : 1.0f;
        // Exponential sweep sounds even across octaves.
        float f = tone.freq * std::pow(freqEnd / tone.freq, k);
        if (tone.vibratoHz > 0) f *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        float prev = phase;
        // Phase counts cycles and stays within 0..1. The wrap makes it smaller than prev, which is
        // how noise notices a new cycle.
        phase += f / m_Rate;
        phase -= std::floor(phase);
        float v = 0;
        switch (tone.wave) {
        case Wave::Sine: v = std::sin(kTwoPi * phase); break;
        case Wave::Square: v = phase < tone.duty ? 0.7f : -0.7f; break;
        case Wave::Saw: v = 2.0f * phase - 1.0f; break;
        case Wave::Triangle: v = 4.0f * std::fabs(phase - 0.5f) - 1.0f; break;
        case Wave::Noise:
            // A new random value per cycle gives pitched noise.
            if (phase < prev) held = rng.range(-1.0f, 1.0f);
            v = held;
            break;
        }
        lp += alpha * (v - lp);
        m_Samples[first + i] += lp * tone.volume * envelopeAt(tone.env, t, tone.duration);
    }
}

void Sound::mix(const Sound& other, float at, float gain)
{
    size_t first = static_cast<size_t>(std::max(0.0f, at) * m_Rate);
    ensure(first + other.m_Samples.size());
    for (size_t i = 0; i < other.m_Samples.size(); ++i) m_Samples[first + i] += other.m_Samples[i] * gain;
}

void Sound::echo(float delay, float feedback, float wet)
{
    size_t d = static_cast<size_t>(delay * m_Rate);
    if (d == 0) return;
    size_t tail = static_cast<size_t>(d * 4);
    ensure(m_Samples.size() + tail);
    std::vector<float> out(m_Samples);
    // Runs in place, so each echo feeds the next: with feedback 0.5 a peak returns as 0.5, 0.25,
    // 0.125 and 0.0625, which the tail of four delays has room for.
    for (size_t i = d; i < out.size(); ++i) out[i] += out[i - d] * feedback;
    for (size_t i = 0; i < out.size(); ++i) m_Samples[i] = m_Samples[i] * (1 - wet) + out[i] * wet;
}

void Sound::normalize(float peak)
{
    float m = 0;
    for (float v : m_Samples) m = std::max(m, std::fabs(v));
    if (m <= 0) return;
    float k = peak / m;
    for (float& v : m_Samples) v *= k;
}

void Sound::finish(float peak, float fade)
{
    // Trim silent tail.
    size_t end = m_Samples.size();
    while (end > 0 && std::fabs(m_Samples[end - 1]) < 1e-4f) --end;
    m_Samples.resize(std::max<size_t>(end, 1));
    // At most half the buffer, so the two fades never overlap. Scaling comes last because a fade
    // may lower the peak.
    size_t n = std::min(m_Samples.size() / 2, static_cast<size_t>(fade * m_Rate));
    for (size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / n;
        m_Samples[i] *= k;
        m_Samples[m_Samples.size() - 1 - i] *= k;
    }
    normalize(peak);
}

void Sound::loopTo(float seconds)
{
    size_t n = static_cast<size_t>(seconds * m_Rate);
    ensure(n);
    // With n = 100, sample 250 is added to sample 50.
    for (size_t i = n; i < m_Samples.size(); ++i) m_Samples[i % n] += m_Samples[i];
    m_Samples.resize(n);
}

}  // namespace assetgen
