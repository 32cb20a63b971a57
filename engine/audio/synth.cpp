/*
 * Renders tones and noise sample by sample and sums them into a mono float buffer. Each add steps
 * through its envelope's length, filters the source, shapes it and hands every sample to put, so
 * sounds may overlap. Wrapping affects only the adds that follow it, and normalise belongs after
 * the last add because it rescales what is already there.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/clip.h"

namespace mh::synth {
namespace {

constexpr float kRate = float(kAudioSampleRate);

// One-pole low-pass coefficient for a cutoff frequency.
float lowPassAlpha(float cutoffHz) {
  const float x = 2 * std::numbers::pi_v<float> * cutoffHz / kRate;
  // Stays below 1 for any positive cutoff, so the filter cannot overshoot its input.
  return x / (x + 1);
}

}  // namespace

float Envelope::at(float t) const {
  if (t < 0) return 0;
  // A stage of zero length is never entered, which also avoids dividing by zero. With the
  // defaults, t = 0.055 passes the attack and lands halfway through the release, giving 0.5.
  if (t < attack) return t / attack;
  t -= attack;
  if (t < decay) return 1 - (1 - sustain) * (t / decay);
  t -= decay;
  if (t < hold) return sustain;
  t -= hold;
  if (t < release) return sustain * (1 - t / release);
  return 0;
}

float Sweep::at(float t) const {
  if (t >= time || from == to) return to;
  // Equal times give equal pitch ratios: 440 to 880 Hz over 1 s is about 622 Hz at 0.5 s.
  return from * std::pow(to / from, std::max(t, 0.0f) / time);
}

float oscillator(Wave wave, double phase) {
  const float p = float(phase - std::floor(phase));
  switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi_v<float> * p);
    // Starts at its peak: 1 at p = 0, -1 at p = 0.5.
    case Wave::Triangle: return 4 * std::abs(p - 0.5f) - 1;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Square: return p < 0.5f ? 1.0f : -1.0f;
  }
  return 0;
}

float noteHz(int midiNote) { return 440.0f * std::pow(2.0f, float(midiNote - 69) / 12.0f); }

size_t Buffer::framesFor(float seconds) { return size_t(std::max(seconds, 0.0f) * kRate); }

Buffer::Buffer(float seconds) : samples_(framesFor(seconds)) {}

void Buffer::put(size_t index, float value) {
  if (index < samples_.size())
    samples_[index] += value;
  else if (wrap_ && !samples_.empty())
    samples_[index % samples_.size()] += value;
}

void Buffer::add(const Tone& tone, float start) {
  const size_t first = size_t(std::max(start, 0.0f) * kRate);
  const size_t count = size_t(tone.envelope.length() * kRate);
  const float alpha = tone.cutoffHz > 0 ? lowPassAlpha(tone.cutoffHz) : 1.0f;
  double phase = 0;
  float filtered = 0;
  for (size_t i = 0; i < count; ++i) {
    const float t = float(i) / kRate;
    float hz = tone.pitch.at(t);
    if (tone.vibratoDepth > 0)
      hz *= 1 + tone.vibratoDepth * std::sin(2 * std::numbers::pi_v<float> * tone.vibratoHz * t);
    // Phase is accumulated, not computed as hz * t, so a changing pitch bends the wave without
    // jumps.
    phase += double(hz) / kRate;
    filtered += alpha * (oscillator(tone.wave, phase) - filtered);
    put(first + i, filtered * tone.envelope.at(t) * tone.gain);
  }
}

void Buffer::add(const Noise& noise, float start) {
  const size_t first = size_t(std::max(start, 0.0f) * kRate);
  const size_t count = size_t(noise.envelope.length() * kRate);
  const float length = std::max(noise.envelope.length(), 1e-6f);
  const float highAlpha = noise.highPassHz > 0 ? lowPassAlpha(noise.highPassHz) : 0.0f;
  // Xorshift would stay at zero forever from a zero state.
  uint32_t state = noise.seed ? noise.seed : 1;
  float low = 0, rumble = 0;
  for (size_t i = 0; i < count; ++i) {
    const float t = float(i) / kRate;
    state ^= state << 13;  // xorshift: cheap, seeded, good enough for hiss
    state ^= state >> 17;
    state ^= state << 5;
    const float white = float(state) / 2147483648.0f - 1.0f;
    const float cutoff = noise.cutoffFrom + (noise.cutoffTo - noise.cutoffFrom) * (t / length);
    low += lowPassAlpha(cutoff) * (white - low);
    // Subtracting this slower copy makes the high-pass; with highAlpha 0 it stays 0 and removes
    // nothing.
    rumble += highAlpha * (low - rumble);
    put(first + i, (low - rumble) * noise.envelope.at(t) * noise.gain);
  }
}

void Buffer::normalise(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& s : samples_) s *= scale;
}

}  // namespace mh::synth
