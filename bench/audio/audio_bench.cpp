// The audio thread's budget: one 512-frame buffer every 11.6 ms. Mixing must stay a small part of
// that with every voice a busy level can have; making the built-in clips is a one-off at start.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/clip_library.h"
#include "engine/audio/voice_mixer.h"
#include "game/art/game_clips.h"
#include "game/art/register.h"

namespace {

void MixBuffer(benchmark::State& state) {
  mh::art::registerGameArt();  // mixes the game's own clips
  auto library = mh::ClipLibrary::standard();
  const char* names[] = {"music", "roar", "howl", "bite", "swipe", "hit"};
  mh::VoiceMixer mixer;
  const int voices = int(state.range(0));
  for (int i = 0; i < voices; ++i) mixer.start(mh::VoiceId(i) + 1, library->find(names[i % 6]), true, 0.3f);
  std::vector<float> out(512 * 2);
  for (auto _ : state) {
    mixer.mix(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(MixBuffer)->Arg(8)->Arg(32)->Arg(64);

void SynthesiseGameClips(benchmark::State& state) {
  for (auto _ : state) {
    auto clips = mh::art::synthesiseGameClips();
    benchmark::DoNotOptimize(clips.data());
  }
}
BENCHMARK(SynthesiseGameClips)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
