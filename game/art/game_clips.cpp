#include "game/art/game_clips.h"

#include <array>

#include "engine/audio/synth.h"

namespace mh::art {
namespace {

using namespace synth;

AudioClip finish(std::string name, Buffer& buffer, float peak) {
  buffer.normalise(peak);
  AudioClip clip;
  clip.name = std::move(name);
  clip.samples = std::move(buffer.samples());
  return clip;
}

Envelope pluck(float decay) { return {0.003f, decay, 0.0f, 0.0f, 0.01f}; }
Envelope held(float attack, float hold, float release) { return {attack, 0.0f, 1.0f, hold, release}; }

// Eight bars at 96 beats a minute over A minor, F, C, G, A minor, F, G, E: bass, a soft pad, a
// marimba-like tune and hand percussion. Notes ringing past the end wrap round, so the loop joins
// without a seam.
AudioClip music() {
  constexpr float beat = 60.0f / 96.0f;
  constexpr float bar = 4 * beat;
  struct Chord {
    int root;
    std::array<int, 3> tones;  // semitones above the root
  };
  constexpr std::array<Chord, 8> chords = {{{45, {0, 3, 7}},
                                            {41, {0, 4, 7}},
                                            {48, {0, 4, 7}},
                                            {43, {0, 4, 7}},
                                            {45, {0, 3, 7}},
                                            {41, {0, 4, 7}},
                                            {43, {0, 4, 7}},
                                            {40, {0, 4, 7}}}};
  // Eighth notes of the tune: an index into the chord's tones an octave and a half up, -1 a rest.
  constexpr std::array<int, 8> phrase = {0, -1, 1, 2, -1, 1, 0, -1};
  constexpr std::array<int, 8> answer = {2, 1, 0, -1, 1, -1, 2, 3};

  Buffer b(8 * bar);
  b.setWrap(true);
  for (int i = 0; i < 8; ++i) {
    const Chord& c = chords[size_t(i)];
    const float t0 = float(i) * bar;
    // Bass: root on the first beat, fifth on the third.
    for (int half = 0; half < 2; ++half) {
      const float hz = noteHz(c.root + (half ? 7 : 0));
      b.add(Tone{Wave::Triangle, {hz, hz, 1}, {0.01f, 0.2f, 0.6f, 0.5f, 0.25f}, 0.35f, 0, 0, 900},
            t0 + float(half) * 2 * beat);
    }
    // Pad: the chord, low-passed saws that swell over the bar.
    for (int tone : c.tones) {
      const float hz = noteHz(c.root + 24 + tone);
      b.add(Tone{Wave::Saw, {hz, hz, 1}, held(0.5f, bar - 0.5f, 0.8f), 0.045f, 4.5f, 0.004f, 1100}, t0);
    }
    // Tune.
    const auto& notes = (i % 4 == 3) ? answer : phrase;
    for (int e = 0; e < 8; ++e) {
      const int n = notes[size_t(e)];
      if (n < 0) continue;
      const int note = c.root + 36 + (n < 3 ? c.tones[size_t(n)] : 12);
      const float hz = noteHz(note);
      const float at = t0 + float(e) * beat / 2;
      b.add(Tone{Wave::Sine, {hz, hz, 1}, pluck(0.45f), 0.28f}, at);
      b.add(Tone{Wave::Sine, {hz * 4, hz * 4, 1}, pluck(0.06f), 0.05f}, at);
    }
    // Percussion: kick on one and three, a low drum on the last off-beat, shaker on every eighth.
    for (int k = 0; k < 2; ++k)
      b.add(Tone{Wave::Sine, {150, 45, 0.12f}, {0.002f, 0.0f, 1.0f, 0.03f, 0.15f}, 0.55f}, t0 + float(k) * 2 * beat);
    b.add(Tone{Wave::Sine, {230, 160, 0.1f}, {0.002f, 0.0f, 1.0f, 0.02f, 0.12f}, 0.3f}, t0 + 3.5f * beat);
    for (int e = 0; e < 8; ++e)
      b.add(
          Noise{{0.004f, 0.0f, 1.0f, 0.0f, 0.04f}, e % 2 ? 0.09f : 0.05f, 9000, 7000, 5000, uint32_t(100 + i * 8 + e)},
          t0 + float(e) * beat / 2);
  }
  return finish("music", b, 0.55f);
}

// The snow map's tune: eight slow bars at 72 beats a minute over D minor, B flat, F, C and back,
// a bell-like melody over a wide, soft pad and a low drone, with a faint sleigh shimmer on the
// off-beats. Wrapped like the jungle's loop.
AudioClip snowMusic() {
  constexpr float beat = 60.0f / 72.0f;
  constexpr float bar = 4 * beat;
  constexpr std::array<int, 4> roots = {50, 46, 41, 48};  // D, B flat, F, C
  constexpr std::array<std::array<int, 3>, 4> tones = {{{0, 3, 7}, {0, 4, 7}, {0, 4, 7}, {0, 4, 7}}};
  // Quarter notes of the melody per bar, as chord-tone indices (3: the octave), -1 a rest.
  constexpr std::array<std::array<int, 4>, 4> lines = {{{2, 1, 0, -1}, {1, 2, 3, -1}, {0, -1, 1, 2}, {3, 2, 1, 0}}};

  Buffer b(8 * bar);
  b.setWrap(true);
  for (int i = 0; i < 8; ++i) {
    const size_t c = size_t(i % 4);
    const int root = roots[c];
    const float t0 = float(i) * bar;
    const float drone = noteHz(root - 12);
    b.add(Tone{Wave::Triangle, {drone, drone, 1}, held(0.8f, bar - 0.8f, 1.2f), 0.3f, 0, 0, 500}, t0);
    for (int tone : tones[c]) {
      const float hz = noteHz(root + 12 + tone);
      b.add(Tone{Wave::Saw, {hz, hz, 1}, held(1.2f, bar - 1.2f, 1.6f), 0.035f, 3.5f, 0.005f, 900}, t0);
    }
    const auto& line = lines[size_t((i / 4 + i) % 4)];
    for (int q = 0; q < 4; ++q) {
      const int n = line[size_t(q)];
      if (n < 0) continue;
      const float hz = noteHz(root + 24 + (n < 3 ? tones[c][size_t(n)] : 12));
      const float at = t0 + float(q) * beat;
      b.add(Tone{Wave::Sine, {hz, hz, 1}, pluck(1.2f), 0.22f}, at);
      b.add(Tone{Wave::Sine, {hz * 3, hz * 3, 1}, pluck(0.4f), 0.05f}, at);
    }
    for (int e = 1; e < 8; e += 2)
      b.add(Noise{{0.003f, 0.0f, 1.0f, 0.0f, 0.08f}, 0.035f, 11000, 9000, 6000, uint32_t(300 + i * 8 + e)},
            t0 + float(e) * beat / 2);
  }
  return finish("snowMusic", b, 0.5f);
}

// Wind over snow: a low, steady rush with gusts that swell and die away at uneven times; wrapped so
// the eight seconds loop as ambience.
AudioClip wind() {
  Buffer b(8.0f);
  b.setWrap(true);
  b.add(Noise{held(1.0f, 6.0f, 1.0f), 0.5f, 600, 600, 60, 401}, 0);
  const std::array<float, 4> gusts = {0.4f, 2.6f, 4.1f, 6.3f};
  for (size_t i = 0; i < gusts.size(); ++i)
    b.add(Noise{held(0.9f, 0.4f, 1.3f), 0.45f, 700, 1900 + 300 * float(i), 200, uint32_t(410 + i)}, gusts[i]);
  return finish("wind", b, 0.5f);
}

// A polar bear's growl: a deep, rough rumble that rises and falls.
AudioClip growl() {
  Buffer b(1.2f);
  b.add(Tone{Wave::Saw, {62, 78, 0.5f}, held(0.08f, 0.6f, 0.45f), 1.0f, 11.0f, 0.06f, 500}, 0);
  b.add(Noise{held(0.08f, 0.6f, 0.45f), 0.6f, 900, 400, 60, 421}, 0);
  return finish("growl", b, 0.85f);
}

// A snow wolf's snarl: a short, tight, buzzing rasp.
AudioClip snarl() {
  Buffer b(0.6f);
  b.add(Tone{Wave::Square, {190, 140, 0.4f}, held(0.02f, 0.3f, 0.2f), 0.8f, 24.0f, 0.05f, 1400}, 0);
  b.add(Noise{held(0.02f, 0.3f, 0.2f), 0.5f, 3000, 1200, 300, 431}, 0);
  return finish("snarl", b, 0.8f);
}

AudioClip bite() {
  Buffer b(0.3f);
  b.add(Noise{{0.002f, 0.06f, 0.0f, 0.0f, 0.02f}, 0.8f, 6000, 1500, 200, 11}, 0);
  b.add(Tone{Wave::Sine, {180, 60, 0.12f}, held(0.002f, 0.05f, 0.1f), 0.9f}, 0);
  b.add(Noise{{0.002f, 0.05f, 0.0f, 0.0f, 0.02f}, 0.6f, 3000, 800, 150, 12}, 0.07f);
  return finish("bite", b, 0.9f);
}

AudioClip swipe() {
  Buffer b(0.4f);
  b.add(Noise{held(0.15f, 0.0f, 0.22f), 1.0f, 500, 4500, 300, 21}, 0);
  return finish("swipe", b, 0.8f);
}

AudioClip hit() {
  Buffer b(0.3f);
  b.add(Tone{Wave::Sine, {120, 40, 0.2f}, held(0.001f, 0.03f, 0.2f), 1.0f}, 0);
  b.add(Noise{{0.001f, 0.02f, 0.0f, 0.0f, 0.01f}, 0.5f, 4000, 2000, 0, 31}, 0);
  return finish("hit", b, 0.9f);
}

// A rise, a held note and a falling tail, each with a quieter octave above it.
AudioClip howl() {
  Buffer b(2.5f);
  for (float harmonic : {1.0f, 2.0f}) {
    const float g = harmonic == 1 ? 1.0f : 0.25f;
    b.add(Tone{Wave::Triangle, {320 * harmonic, 560 * harmonic, 0.5f}, held(0.3f, 0.75f, 0.15f), g, 5.5f, 0.015f, 2200},
          0);
    b.add(Tone{Wave::Triangle, {560 * harmonic, 380 * harmonic, 1.0f}, held(0.1f, 0.6f, 0.5f), g, 5.5f, 0.02f, 2200},
          1.1f);
  }
  return finish("howl", b, 0.8f);
}

AudioClip roar() {
  Buffer b(1.6f);
  b.add(Tone{Wave::Saw, {95, 70, 1.2f}, held(0.15f, 0.7f, 0.5f), 1.0f, 7.0f, 0.04f, 700}, 0);
  b.add(Noise{held(0.15f, 0.7f, 0.5f), 0.5f, 1200, 500, 80, 41}, 0);
  return finish("roar", b, 0.85f);
}

AudioClip hurt() {
  Buffer b(0.3f);
  b.add(Tone{Wave::Square, {420, 220, 0.25f}, held(0.005f, 0.12f, 0.12f), 1.0f, 0, 0, 1800}, 0);
  return finish("hurt", b, 0.7f);
}

AudioClip jump() {
  Buffer b(0.2f);
  b.add(Tone{Wave::Sine, {300, 720, 0.18f}, held(0.005f, 0.1f, 0.08f), 1.0f}, 0);
  return finish("jump", b, 0.6f);
}

AudioClip click() {
  Buffer b(0.05f);
  b.add(Tone{Wave::Sine, {1800, 1800, 1}, {0.001f, 0.03f, 0.0f, 0.0f, 0.005f}, 1.0f}, 0);
  b.add(Noise{{0.001f, 0.01f, 0.0f, 0.0f, 0.002f}, 0.3f, 6000, 6000, 0, 51}, 0);
  return finish("click", b, 0.6f);
}

AudioClip tick() {
  Buffer b(0.03f);
  b.add(Tone{Wave::Sine, {2600, 2600, 1}, {0.001f, 0.012f, 0.0f, 0.0f, 0.002f}, 1.0f}, 0);
  b.add(Noise{{0.001f, 0.008f, 0.0f, 0.0f, 0.002f}, 0.4f, 8000, 8000, 1000, 61}, 0);
  return finish("tick", b, 0.5f);
}

AudioClip coin() {
  Buffer b(0.45f);
  b.add(Tone{Wave::Square, {988, 988, 1}, held(0.002f, 0.07f, 0.01f), 0.6f, 0, 0, 5000}, 0);
  b.add(Tone{Wave::Square, {1319, 1319, 1}, {0.002f, 0.3f, 0.0f, 0.0f, 0.02f}, 0.6f, 0, 0, 5000}, 0.08f);
  return finish("coin", b, 0.5f);
}

AudioClip success() {
  Buffer b(1.4f);
  const std::array<int, 4> notes = {72, 76, 79, 84};
  for (size_t i = 0; i < notes.size(); ++i) {
    const float hz = noteHz(notes[i]);
    b.add(Tone{Wave::Triangle, {hz, hz, 1}, pluck(i + 1 == notes.size() ? 0.9f : 0.45f), 1.0f}, float(i) * 0.12f);
  }
  return finish("success", b, 0.7f);
}

AudioClip fail() {
  Buffer b(1.7f);
  const std::array<int, 3> notes = {67, 63, 60};
  for (size_t i = 0; i < notes.size(); ++i) {
    const float hz = noteHz(notes[i]);
    const bool last = i + 1 == notes.size();
    b.add(Tone{Wave::Saw,
               {hz, hz, 1},
               held(0.01f, last ? 0.5f : 0.2f, last ? 0.4f : 0.1f),
               1.0f,
               last ? 5.0f : 0,
               0.01f,
               1200},
          float(i) * 0.3f);
  }
  return finish("fail", b, 0.6f);
}

}  // namespace

std::vector<ClipRecipe> gameClipRecipes() {
  struct Entry {
    const char* name;
    float seconds;  // the length of the recipe's buffer
    AudioClip (*make)();
  };
  constexpr float musicSeconds = 8 * 4 * (60.0f / 96.0f);      // eight bars of four beats at 96 a minute
  constexpr float snowMusicSeconds = 8 * 4 * (60.0f / 72.0f);  // eight bars of four beats at 72 a minute
  const Entry entries[] = {{"music", musicSeconds, music},
                           {"snowMusic", snowMusicSeconds, snowMusic},
                           {"wind", 8.0f, wind},
                           {"growl", 1.2f, growl},
                           {"snarl", 0.6f, snarl},
                           {"bite", 0.3f, bite},
                           {"swipe", 0.4f, swipe},
                           {"hit", 0.3f, hit},
                           {"howl", 2.5f, howl},
                           {"roar", 1.6f, roar},
                           {"hurt", 0.3f, hurt},
                           {"jump", 0.2f, jump},
                           {"click", 0.05f, click},
                           {"tick", 0.03f, tick},
                           {"coin", 0.45f, coin},
                           {"success", 1.4f, success},
                           {"fail", 1.7f, fail}};
  std::vector<ClipRecipe> recipes;
  for (const Entry& e : entries) recipes.push_back({e.name, Buffer::framesFor(e.seconds), 1, e.make});
  return recipes;
}

std::vector<AudioClip> synthesiseGameClips() {
  std::vector<AudioClip> clips;
  for (const ClipRecipe& r : gameClipRecipes()) clips.push_back(r.make());
  return clips;
}

}  // namespace mh::art
