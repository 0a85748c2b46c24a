// The game's sound effects, synthesised on first use and shared from then on (44.1 kHz mono),
// and the shaping every synthesised clip goes through so it starts and ends without a click.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace art {

using Clip = std::shared_ptr<const engine::AudioClip>;
inline constexpr int kSoundRate = 44100;

Clip MenuClickSound();  // a soft wooden tock, 70 ms
Clip GameOverSound();   // three falling bell notes, minor, 1.8 s
Clip BallDeathSound();  // a tone sliding down, 0.4 s
Clip BallSpawnSound();  // a rising bloop, 0.25 s
Clip BallHitSound();    // a short glassy tick, 90 ms (it plays hundreds of times a minute)
Clip PickupSound();     // two bright chime notes upwards, 0.5 s

// The sound manager's table in its order; entry 4 is played by nothing and stays empty.
std::vector<Clip> GameSoundsTable();

namespace synth {
// Frequency of a MIDI note number (69 is A4, 440 Hz).
float NoteHz(float midi);
// A sine read from a table: phase in turns.
float Sine(double phaseTurns);
// Removes any DC, fades the first and last few milliseconds (an effect) or leaves the ends as
// they are (a loop), scales the peak to `peakDb` dBFS and rounds to 16 bits.
Clip MakeClip(std::string name, std::vector<float> samples, float peakDb, bool loop = false);
}  // namespace synth

}  // namespace art
