#pragma once
// A world with the game's types, clean event globals and a way to build an event object whose
// steps are configured before they wake.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/events/event_activator.h"
#include "game/events/event_setting.h"
#include "game/events/global_condition.h"
#include "game/register.h"
#include "tests/support/test_support.h"

namespace mh::test {

// Counts the named messages it gets.
class Receiver : public Component {
 public:
  int wakes = 0;
  int destroys = 0;
  float shaken = 0;
  void Wake() { ++wakes; }
  void DestroySelf() { ++destroys; }
  void Shake(float duration) { shaken = duration; }
  template <class D>
  static void describe(D& d) {
    d.op("Wake", &Receiver::Wake).op("DestroySelf", &Receiver::DestroySelf).op("Shake", &Receiver::Shake);
  }
};

using StepSetup = std::function<void(game::EventSetting&)>;

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerAllTypes();
    TypeRegistry::global().add<Receiver>("Receiver");
    resetGlobals();
  }
  void TearDown() override { resetGlobals(); }
  static void resetGlobals() {
    game::GlobalConditionC::resetGlobals();
    game::EventSetting::resetGlobals();
    game::EventActivator::onInteracting = false;
  }

  // An event object: one activator and a step for each setup, woken together.
  game::EventActivator& event(game::StartConditions start, const std::vector<StepSetup>& steps,
                              const std::function<void(game::EventActivator&)>& configure = {}) {
    World::Build build(world);
    SceneObject& o = world.create("Event");
    auto& a = o.add<game::EventActivator>();
    a.startCondition = start;
    if (configure) configure(a);
    for (const StepSetup& s : steps) s(o.add<game::EventSetting>());
    return a;
  }

  static StepSetup kind(game::ParametersType type, const StepSetup& more = {}) {
    return [type, more](game::EventSetting& s) {
      s.type = type;
      if (more) more(s);
    };
  }
  // A step that marks, in boolean `index`, that the event got this far.
  static StepSetup mark(int index) {
    return kind(game::ParametersType::ControlBoolean, [index](game::EventSetting& s) {
      s.intVar = index;
      s.boolVar = true;
    });
  }
  static StepSetup wait(float seconds) {
    return kind(game::ParametersType::Wait, [seconds](game::EventSetting& s) { s.floatVar = seconds; });
  }
  static bool marked(int index) { return game::EventSetting::globalBoolean[size_t(index)]; }

  World world;
  LogCapture log;
};

}  // namespace mh::test
