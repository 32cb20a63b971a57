#pragma once
// A small synthesiser for the game's built-in sounds: oscillators, noise, envelopes, pitch sweeps
// and a low-pass filter, rendered into a mono buffer at the mixing rate. Everything is seeded, so a
// clip comes out the same on every run.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mh::synth {

enum class Wave { Sine, Triangle, Saw, Square };

// Attack, decay to the sustain level, hold, release; times in seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float hold = 0.0f;
  float release = 0.1f;
  float length() const { return attack + decay + hold + release; }
  float at(float t) const;
};

// A pitch that glides exponentially from `from` to `to` Hz over `time` seconds, then stays.
struct Sweep {
  float from = 440;
  float to = 440;
  float time = 1;
  float at(float t) const;
};

struct Tone {
  Wave wave = Wave::Sine;
  Sweep pitch;
  Envelope envelope;
  float gain = 1;
  float vibratoHz = 0;     // pitch wobble rate
  float vibratoDepth = 0;  // fraction of the pitch
  float cutoffHz = 0;      // one-pole low-pass after the oscillator; 0: none
};

struct Noise {
  Envelope envelope;
  float gain = 1;
  float cutoffFrom = 8000;  // low-pass cutoff sweeps from here...
  float cutoffTo = 8000;    // ...to here over the envelope's length
  float highPassHz = 0;     // removes rumble below this; 0: none
  uint32_t seed = 1;
};

// A mono buffer that voices are added into at a start time.
class Buffer {
 public:
  explicit Buffer(float seconds);
  // The length of a buffer of `seconds`, so a clip's length is known before it is made.
  static size_t framesFor(float seconds);
  void add(const Tone& tone, float start);
  void add(const Noise& noise, float start);
  // With wrap, sound running past the end continues from the start (seamless loops).
  void setWrap(bool wrap) { wrap_ = wrap; }
  // Scales so the loudest sample has magnitude `peak`.
  void normalise(float peak);
  std::vector<float>& samples() { return samples_; }

 private:
  void put(size_t index, float value);
  std::vector<float> samples_;
  bool wrap_ = false;
};

float oscillator(Wave wave, double phase);  // phase in cycles
float noteHz(int midiNote);

}  // namespace mh::synth
