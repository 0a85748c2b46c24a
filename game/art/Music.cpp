#include "game/art/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <vector>

namespace art {
namespace {

using synth::NoteHz;
using synth::Sine;

constexpr float kTwoPiF = 6.2831853f;
constexpr float kBeat = 60.f / kMusicBeatsPerMinute;
constexpr float kBar = 4 * kBeat;

struct Chord {
    int bass;                // MIDI note of the root, low
    std::array<int, 4> pad;  // the voicing, close around middle C
};

// Cmaj7 Am7 Fmaj7 G6 | Cmaj7 Em7 Fmaj7 Gsus4 | Am7 Em7 Fmaj7 C/E | Dm7 G6 Fmaj7 Gsus4
constexpr std::array<Chord, kMusicBars> kChords{{
    {36, {52, 55, 59, 60}},
    {45, {52, 55, 57, 60}},
    {41, {53, 57, 60, 64}},
    {43, {55, 59, 62, 64}},
    {36, {52, 55, 59, 60}},
    {40, {52, 55, 59, 62}},
    {41, {53, 57, 60, 64}},
    {43, {55, 60, 62, 67}},
    {45, {52, 55, 57, 60}},
    {40, {52, 55, 59, 62}},
    {41, {53, 57, 60, 64}},
    {40, {52, 55, 60, 64}},
    {38, {50, 53, 57, 60}},
    {43, {55, 59, 62, 64}},
    {41, {53, 57, 60, 64}},
    {43, {55, 60, 62, 67}},
}};

struct Note {
    float beat;  // from the start of the loop
    float beats;
    int midi;
};

// The tune enters at bar 5 and rests over the first four bars, so each pass breathes.
std::vector<Note> Melody() {
    struct BarNotes {
        int bar;
        std::vector<std::pair<float, int>> notes;  // length in beats, MIDI note (0 rests)
    };
    const std::vector<BarNotes> bars{
        {4, {{2, 76}, {1, 74}, {1, 72}}},
        {5, {{3, 71}, {1, 67}}},
        {6, {{2, 69}, {1, 72}, {1, 76}}},
        {7, {{4, 74}}},
        {8, {{1.5f, 72}, {0.5f, 71}, {1, 72}, {1, 76}}},
        {9, {{2, 79}, {2, 76}}},
        {10, {{1, 77}, {1, 76}, {1, 74}, {1, 72}}},
        {11, {{4, 76}}},
        {12, {{2, 74}, {1, 77}, {1, 81}}},
        {13, {{3, 79}, {1, 76}}},
        {14, {{1, 77}, {1, 76}, {2, 72}}},
        {15, {{3, 74}, {1, 0}}},
    };
    std::vector<Note> notes;
    for (const BarNotes& b : bars) {
        float beat = b.bar * 4.f;
        for (auto [beats, midi] : b.notes) {
            if (midi) notes.push_back({beat, beats, midi});
            beat += beats;
        }
    }
    return notes;
}

// Everything is added on a circle: a tail that runs past the end sounds at the start.
class LoopBuffer {
public:
    explicit LoopBuffer(size_t length) : x_(length) {}
    // `i` is less than twice the length: a note never lasts as long as the loop.
    void Add(size_t i, float v) { x_[i < x_.size() ? i : i - x_.size()] += v; }
    size_t size() const { return x_.size(); }
    std::vector<float>& samples() { return x_; }

private:
    std::vector<float> x_;
};

size_t At(float seconds) {
    return size_t(std::lround(seconds * kSoundRate));
}

// A note with a linear attack, a held level (dying away with `decay` seconds, 0 for none) and
// a linear release after `seconds`.
template <class Voice>
void AddNote(LoopBuffer& out, float start, float seconds, float attack, float release, float level,
             Voice voice, float decay = 0) {
    size_t from = At(start), held = At(seconds), fade = At(release), rise = At(attack);
    const float fall = decay > 0 ? std::exp(-1.f / (decay * kSoundRate)) : 1.f;
    float dying = level;
    for (size_t i = 0; i < held + fade; ++i) {
        float env = i < rise ? float(i) / rise : 1.f;
        if (i >= held) env *= 1.f - float(i - held) / fade;
        out.Add(from + i, dying * env * voice(float(i) / kSoundRate));
        dying *= fall;
    }
}

void AddBass(LoopBuffer& out) {
    for (int bar = 0; bar < kMusicBars; ++bar) {
        float hz = NoteHz(float(kChords[size_t(bar)].bass));
        auto voice = [hz](float t) {
            double p = double(hz) * t;
            return Sine(p) + 0.22f * Sine(2 * p) + 0.06f * Sine(3 * p);
        };
        for (int half = 0; half < 2; ++half)
            AddNote(out, bar * kBar + half * 2 * kBeat, 1.8f * kBeat, 0.02f, 0.12f, 0.32f, voice);
        if (bar % 2 == 1)  // an octave pickup into the next chord
            AddNote(out, bar * kBar + 3.5f * kBeat, 0.4f * kBeat, 0.01f, 0.08f, 0.16f,
                    [hz](float t) { return Sine(2.0 * hz * t); });
    }
}

void AddPad(LoopBuffer& out) {
    for (int bar = 0; bar < kMusicBars; ++bar)
        for (int midi : kChords[size_t(bar)].pad) {
            float hz = NoteHz(float(midi));
            // Two voices a few cents apart beat slowly against each other: a warm, moving pad.
            auto voice = [hz](float t) {
                return Sine(hz * 1.0023 * t) + Sine(hz * 0.9977 * t + 0.3) +
                       0.15f * Sine(2.0 * hz * t);
            };
            AddNote(out, bar * kBar, kBar - 0.3f, 0.6f, 0.9f, 0.055f, voice);
        }
}

void AddArpeggio(LoopBuffer& out) {
    constexpr std::array<int, 8> kPattern{0, 1, 2, 3, 2, 1, 3, 2};
    for (int bar = 0; bar < kMusicBars; ++bar)
        for (int step = 0; step < 8; ++step) {
            int midi = kChords[size_t(bar)].pad[size_t(kPattern[size_t(step)])] + 12;
            float hz = NoteHz(float(midi));
            // Softer in the opening bars, where it carries the tune.
            float level = (bar < 4 ? 0.075f : 0.06f) * (step % 2 == 0 ? 1.f : 0.8f);
            auto pluck = [hz](float t) {
                double p = double(hz) * t;
                return Sine(p) + 0.18f * Sine(2 * p);
            };
            AddNote(out, bar * kBar + step * 0.5f * kBeat, 0.7f, 0.004f, 0.2f, level, pluck, 0.22f);
        }
}

void AddMelody(LoopBuffer& out) {
    for (const Note& n : Melody()) {
        float hz = NoteHz(float(n.midi));
        // A slow vibrato that sets in after the note has sounded a moment.
        auto voice = [hz](float t) {
            float depth = 0.004f * std::min(1.f, t / 0.4f);
            double p = double(hz) * t + depth * hz / (kTwoPiF * 5.f) * -std::cos(kTwoPiF * 5.f * t);
            return Sine(p) + 0.12f * Sine(2 * p) + 0.04f * Sine(3 * p);
        };
        AddNote(out, n.beat * kBeat, n.beats * kBeat - 0.05f, 0.04f, 0.25f, 0.13f, voice);
    }
}

// A soft echo a dotted eighth behind, run round the loop twice so its tail wraps seamlessly.
std::vector<float> Echo(const std::vector<float>& dry, float seconds, float feedback) {
    size_t n = dry.size(), delay = At(seconds);
    std::vector<float> wet(n);
    for (int lap = 0; lap < 2; ++lap)
        for (size_t i = 0; i < n; ++i) wet[i] = dry[i] + feedback * wet[(i + n - delay) % n];
    return wet;
}

// A gentle one-pole low-pass, also run round twice so its state at the start is the end's.
void Soften(std::vector<float>& x, float cutoffHz) {
    const float a = 1.f - std::exp(-kTwoPiF * cutoffHz / kSoundRate);
    std::vector<float> in = x;
    float y = 0;
    for (int lap = 0; lap < 2; ++lap)
        for (size_t i = 0; i < x.size(); ++i) x[i] = y += a * (in[i] - y);
}

Clip MakeMusic() {
    size_t length = At(kMusicBars * kBar);
    LoopBuffer base(length), lead(length);
    AddBass(base);
    AddPad(base);
    AddArpeggio(lead);
    AddMelody(lead);
    std::vector<float> mix = base.samples();
    std::vector<float> echoed = Echo(lead.samples(), 0.75f * kBeat, 0.3f);
    for (size_t i = 0; i < length; ++i) mix[i] += 0.8f * echoed[i];
    Soften(mix, 5000);
    return synth::MakeClip("background_music", std::move(mix), -3, true);
}

}  // namespace

Clip BackgroundMusic() {
    return BackgroundMusicSoon().get();
}

// The thread is let go: a game that quits before the music is made must not wait for it (a
// future from std::async would hold the exit for the whole synthesis). It touches nothing but
// its own buffers and the promise's shared state, which it keeps alive itself.
std::shared_future<Clip> BackgroundMusicSoon() {
    static const std::shared_future<Clip> music = [] {
        std::promise<Clip> made;
        std::shared_future<Clip> soon = made.get_future().share();
        std::thread([made = std::move(made)]() mutable { made.set_value(MakeMusic()); }).detach();
        return soon;
    }();
    return music;
}

}  // namespace art
