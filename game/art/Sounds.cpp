#include "game/art/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace art {
namespace synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kTableSize = 4096;

const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[size_t(i)] = float(std::sin(kTwoPi * i / kTableSize));
        return t;
    }();
    return table;
}

// A 20 Hz high-pass: what is left of DC after it is subtracted as the mean.
void RemoveDc(std::vector<float>& x) {
    const float r = float(std::exp(-kTwoPi * 20.0 / kSoundRate));
    float previousIn = 0, previousOut = 0;
    for (float& s : x) {
        float out = s - previousIn + r * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
    double mean = std::accumulate(x.begin(), x.end(), 0.0) / double(std::max<size_t>(1, x.size()));
    for (float& s : x) s -= float(mean);
}

// Raised-cosine fades, so the clip leaves and rejoins silence smoothly. What the fades leave
// of DC is taken out in the shape of the fades, so the ends stay at zero.
void FadeEnds(std::vector<float>& x, float inSeconds, float outSeconds) {
    size_t in = std::min(x.size(), size_t(inSeconds * kSoundRate));
    size_t out = std::min(x.size(), size_t(outSeconds * kSoundRate));
    std::vector<float> shape(x.size(), 1.f);
    for (size_t i = 0; i < in; ++i) shape[i] = float(0.5 - 0.5 * std::cos(kTwoPi * 0.5 * i / in));
    for (size_t i = 0; i < out; ++i)
        shape[x.size() - 1 - i] = float(0.5 - 0.5 * std::cos(kTwoPi * 0.5 * i / out));
    double sum = 0, weight = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] *= shape[i];
        sum += x[i];
        weight += shape[i];
    }
    float dc = weight > 0 ? float(sum / weight) : 0.f;
    for (size_t i = 0; i < x.size(); ++i) x[i] -= dc * shape[i];
}

}  // namespace

float NoteHz(float midi) {
    return 440.f * std::pow(2.f, (midi - 69.f) / 12.f);
}

// Called tens of millions of times for the music: no floor (a library call on plain x86-64).
float Sine(double phaseTurns) {
    double p = phaseTurns * kTableSize;
    int64_t whole = int64_t(p);
    if (p < double(whole)) --whole;
    float f = float(p - double(whole));
    size_t i = size_t(whole & (kTableSize - 1));
    const auto& t = SineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

Clip MakeClip(std::string name, std::vector<float> samples, float peakDb, bool loop) {
    if (loop) {
        // A loop keeps its ends as they are (they join each other); only the mean goes.
        double mean = std::accumulate(samples.begin(), samples.end(), 0.0) /
                      double(std::max<size_t>(1, samples.size()));
        for (float& s : samples) s -= float(mean);
    } else {
        RemoveDc(samples);
        FadeEnds(samples, 0.002f, 0.006f);
    }
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    float scale = peak > 0 ? std::pow(10.f, peakDb / 20.f) * 32767.f / peak : 0.f;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSoundRate;
    clip->samples.reserve(samples.size());
    for (float s : samples) clip->samples.push_back(int16_t(std::lround(s * scale)));
    return clip;
}

}  // namespace synth

namespace {

using synth::MakeClip;
using synth::NoteHz;
using synth::Sine;

std::vector<float> Silence(float seconds) {
    return std::vector<float>(size_t(seconds * kSoundRate));
}

// One struck partial: frequency, level and how fast it dies away, added from `start`.
void AddPartial(std::vector<float>& x, float start, float hz, float level, float decaySeconds) {
    double phase = 0;
    float env = level;
    const float fall = std::exp(-1.f / (decaySeconds * kSoundRate));
    for (size_t i = size_t(start * kSoundRate); i < x.size() && env > 1e-5f; ++i) {
        x[i] += env * Sine(phase);
        phase += hz / kSoundRate;
        env *= fall;
    }
}

// A soft bell: a few harmonic partials, the higher ones dying sooner, with a short attack.
void AddBell(std::vector<float>& x, float start, float hz, float level, float decaySeconds) {
    std::vector<float> note(x.size());
    AddPartial(note, start, hz, level, decaySeconds);
    AddPartial(note, start, hz * 2, level * 0.28f, decaySeconds * 0.45f);
    AddPartial(note, start, hz * 3, level * 0.08f, decaySeconds * 0.25f);
    size_t from = size_t(start * kSoundRate), attack = size_t(0.006f * kSoundRate);
    for (size_t i = 0; i < attack && from + i < x.size(); ++i) note[from + i] *= float(i) / attack;
    for (size_t i = from; i < x.size(); ++i) x[i] += note[i];
}

// A sine whose frequency glides exponentially from `fromHz` to `toHz` over `glideSeconds`.
template <class Envelope>
void AddGlide(std::vector<float>& x, float fromHz, float toHz, float glideSeconds,
              float secondHarmonic, Envelope envelope) {
    double phase = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        float t = float(i) / kSoundRate;
        float k = std::min(1.f, t / glideSeconds);
        float hz = fromHz * std::pow(toHz / fromHz, k);
        x[i] += envelope(t) * (Sine(phase) + secondHarmonic * Sine(2 * phase));
        phase += hz / kSoundRate;
    }
}

}  // namespace

Clip MenuClickSound() {
    static const Clip clip = [] {
        auto x = Silence(0.07f);
        AddGlide(x, 1800, 1100, 0.015f, 0.f, [](float t) { return std::exp(-t / 0.012f); });
        AddPartial(x, 0, 1100 * 2.76f, 0.25f, 0.005f);
        AddPartial(x, 0, 420, 0.5f, 0.02f);
        return MakeClip("menu_click", std::move(x), -4);
    }();
    return clip;
}

Clip GameOverSound() {
    static const Clip clip = [] {
        auto x = Silence(1.8f);
        AddBell(x, 0.00f, NoteHz(67), 0.8f, 0.45f);   // G4
        AddBell(x, 0.22f, NoteHz(63), 0.8f, 0.45f);   // E flat 4
        AddBell(x, 0.44f, NoteHz(60), 1.0f, 0.60f);   // C4, left ringing
        AddBell(x, 0.44f, NoteHz(48), 0.35f, 0.60f);  // with the octave below
        return MakeClip("game_over", std::move(x), -3);
    }();
    return clip;
}

Clip BallDeathSound() {
    static const Clip clip = [] {
        auto x = Silence(0.4f);
        AddGlide(x, 520, 130, 0.35f, 0.18f, [](float t) {
            float left = std::max(0.f, 1.f - t / 0.4f);
            return std::min(1.f, t / 0.005f) * left * left;
        });
        return MakeClip("ball_death", std::move(x), -4);
    }();
    return clip;
}

Clip BallSpawnSound() {
    static const Clip clip = [] {
        auto x = Silence(0.25f);
        AddGlide(x, 330, 880, 0.12f, 0.2f,
                 [](float t) { return std::min(1.f, t / 0.006f) * std::exp(-t / 0.07f); });
        return MakeClip("ball_spawn", std::move(x), -5);
    }();
    return clip;
}

Clip BallHitSound() {
    static const Clip clip = [] {
        auto x = Silence(0.09f);
        AddPartial(x, 0, NoteHz(84), 1.0f, 0.025f);          // C6
        AddPartial(x, 0, NoteHz(84) * 3.93f, 0.3f, 0.007f);  // a glassy overtone
        // A two-millisecond breath of noise for the edge of the strike.
        uint32_t seed = 12345;
        for (size_t i = 0; i < size_t(0.002f * kSoundRate); ++i) {
            seed = seed * 1664525u + 1013904223u;
            x[i] += 0.25f * (float(seed >> 8) / float(1u << 24) * 2 - 1) * (1 - float(i) / 88);
        }
        return MakeClip("ball_hit", std::move(x), -6);
    }();
    return clip;
}

Clip PickupSound() {
    static const Clip clip = [] {
        auto x = Silence(0.5f);
        AddBell(x, 0.00f, NoteHz(88), 0.7f, 0.15f);   // E6
        AddBell(x, 0.07f, NoteHz(95), 0.8f, 0.18f);   // B6
        AddBell(x, 0.14f, NoteHz(100), 0.3f, 0.12f);  // E7, a sparkle on top
        return MakeClip("pickup", std::move(x), -3);
    }();
    return clip;
}

std::vector<Clip> GameSoundsTable() {
    return {MenuClickSound(), GameOverSound(), BallDeathSound(), BallSpawnSound(),
            nullptr,          BallHitSound(),  PickupSound()};
}

}  // namespace art
