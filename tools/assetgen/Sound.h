// A mono sound being synthesized: oscillators with envelopes and pitch
// sweeps, filtered noise, mixing at a time offset, echo, and loop-safe
// finishing. Samples are floats in -1..1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.1f;
};

struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;        // seconds
    float duration = 0.2f;  // until the release begins
    float freq = 440;       // Hz at the start
    float freqEnd = 0;      // Hz at the end (0: same as freq)
    float volume = 0.5f;
    Envelope env;
    float vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the frequency
    float duty = 0.5f;                      // square waves
    float lowpass = 0;                      // cut-off in Hz for noise / harsh waves (0: none)
};

class Sound {
public:
    explicit Sound(int rate = 22050) : m_Rate(rate) {}
    int rate() const { return m_Rate; }
    float seconds() const { return static_cast<float>(m_Samples.size()) / m_Rate; }
    std::vector<float>& samples() { return m_Samples; }
    const std::vector<float>& samples() const { return m_Samples; }

    void add(const Tone& tone, uint32_t seed = 1);
    // Mixes another sound in at a time offset.
    void mix(const Sound& other, float at, float gain = 1.0f);
    void echo(float delay, float feedback, float wet);
    // Fades both ends a little, then scales the peak to `peak`.
    void finish(float peak = 0.9f, float fade = 0.005f);
    // For loops: keeps exactly `seconds`, folding anything later back onto
    // the start so that the end runs into the beginning without a click.
    void loopTo(float seconds);
    void normalize(float peak);

private:
    void ensure(size_t n)
    {
        if (m_Samples.size() < n) m_Samples.resize(n, 0.0f);
    }
    int m_Rate;
    std::vector<float> m_Samples;
};

}  // namespace assetgen
