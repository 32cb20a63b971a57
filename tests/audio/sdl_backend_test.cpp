#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/audio/sdl_backend.h"

namespace mh::test {
namespace {

bool eventually(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// SDL's dummy driver runs the real callback on its own thread without a sound card.
TEST(SdlAudioBackend, HandsVoicesOverToTheAudioThread) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto backend = SdlAudioBackend::open(error);
  if (!backend) GTEST_SKIP() << "no dummy audio driver in this SDL build: " << error;
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->samples.assign(kAudioSampleRate / 100, 0.25f);  // 10 ms

  auto entry = std::make_shared<const LazyClip>(clip);
  backend->start({1, entry, true, 0.5f, "Music", 0});
  backend->start({2, entry, false, 0.5f, "SFX", 0});
  EXPECT_TRUE(eventually([&] { return backend->voicesMixing() == 1; }))  // the one-shot ran out
      << backend->voicesMixing();
  backend->setGain(1, 0.1f);
  backend->stop(1);
  EXPECT_TRUE(eventually([&] { return backend->voicesMixing() == 0; }));
  backend.reset();  // closing waits for the callback to return
}

}  // namespace
}  // namespace mh::test
