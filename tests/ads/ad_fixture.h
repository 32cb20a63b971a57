#pragma once
// A world whose ad network uses the test back end, with a scene of a chosen name holding one
// AdController, a manual clock and a recorder for the notification lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_network.h"
#include "engine/ads/test_backend.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/ads/ad_consent.h"
#include "game/ads/ad_controller.h"

namespace mh::test {

// Counts the notification lists bound to it, and checks that they are raised on the main thread.
class ListRecorder : public Component {
 public:
  static inline std::thread::id mainThread;
  std::vector<std::string> heard;
  bool offMainThread = false;
  void Heard(std::string what) {
    if (std::this_thread::get_id() != mainThread) offMainThread = true;
    heard.push_back(std::move(what));
  }
  template <class D>
  static void describe(D& d) {
    d.op("Heard", &ListRecorder::Heard);
  }
};

class AdFixture : public ::testing::Test {
 protected:
  AdFixture() {
    TypeRegistry::global().add<ListRecorder>("ListRecorder");
    ListRecorder::mainThread = std::this_thread::get_id();
    world.system<AdNetwork>().setBackend(backend);
    world.system<Platform>().manualClock().set(
        *LocalDateTime::fromLocal(2026, 5, 1, 12, 0, 0, std::chrono::minutes(0)));
  }

  // Loads a scene of this name with a controller whose four lists report to the recorder.
  game::AdController& open(const std::string& scene) {
    world.scenes().add(scene, [this](World& w, std::string&) {
      SceneObject& o = w.create("Ads");
      recorder = &o.add<ListRecorder>();
      auto& c = o.add<game::AdController>();
      auto bind = [&](Bindings& list, const char* name) {
        list.push_back(Binding{Handle<SceneObject>(o), "ListRecorder", "Heard", Value(std::string(name))});
      };
      bind(c.OnAdLoadedEvent, "loaded");
      bind(c.OnAdFailedToLoadEvent, "failed");
      bind(c.OnAdOpeningEvent, "opening");
      bind(c.OnAdClosedEvent, "closed");
      return true;
    });
    std::string error;
    EXPECT_TRUE(world.loadSceneNow(scene, &error)) << error;
    controller = world.find("Ads")->get<game::AdController>();
    settle();
    return *controller;
  }

  // Lets the network's thread finish and the main loop run what it posted, a few rounds.
  void settle() {
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(network().thread().waitIdle(std::chrono::seconds(5)));
      world.step(1.0f / 60);
    }
  }

  AdNetwork& network() { return world.system<AdNetwork>(); }
  int score() { return world.system<Prefs>().getInt("TotalScore", -1); }
  ManualClock& clock() { return world.system<Platform>().manualClock(); }
  int loadsOf(AdFormat f) {
    int n = 0;
    for (auto& l : backend->loads()) n += l.format == f;
    return n;
  }

  World world;
  std::shared_ptr<TestAdBackend> backend = std::make_shared<TestAdBackend>();
  game::AdController* controller = nullptr;
  ListRecorder* recorder = nullptr;
  LogCapture log;
};

}  // namespace mh::test
