/*
 * Sends operations by name to an object's components and checks who received them, with what
 * argument, and what is logged. A component takes part by declaring operations in describe and
 * having its type in the global registry, so each test registers the types first. The receivers
 * store what they were given, and the tests read it back after send or invoke returns.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/world.h"

namespace mh::test {
namespace {

// Has one operation for each argument kind under test: none, number, string and object.
class Flincher : public Component {
 public:
  int flinches = 0;
  // No test sends -1, so finding it afterwards means TakeDamage was not called.
  float lastDamage = -1;
  std::string lastName;
  SceneObject* lastObject = nullptr;
  void Flinch() { ++flinches; }
  void TakeDamage(float d) { lastDamage = d; }
  void Rename(std::string n) { lastName = std::move(n); }
  void Target(SceneObject* o) { lastObject = o; }
  template <class D>
  static void describe(D& d) {
    // The string is the name a sender uses; it need not be tied to the method in any other way.
    d.op("Flinch", &Flincher::Flinch);
    d.op("TakeDamage", &Flincher::TakeDamage);
    d.op("Rename", &Flincher::Rename);
    d.op("Target", &Flincher::Target);
  }
};

// Shares only the operation's name with Flincher, to show that messages go by name and not by
// type.
class AlsoFlinches : public Component {
 public:
  int flinches = 0;
  void Flinch() { ++flinches; }
  template <class D>
  static void describe(D& d) {
    d.op("Flinch", &AlsoFlinches::Flinch);
  }
};

class Silent : public Component {
 public:
  template <class D>
  static void describe(D&) {}
};

// The registry is global, so when several tests run in one process the same names are added again.
struct Registered {
  Registered() {
    TypeRegistry::global().add<Flincher>("Flincher");
    TypeRegistry::global().add<AlsoFlinches>("AlsoFlinches");
    TypeRegistry::global().add<Silent>("Silent");
  }
};

TEST(Messages, ReachEveryComponentOfTheObjectThatDeclaresTheOperation) {
  Registered once;
  World world;
  SceneObject& o = world.create("deer");
  auto& a = o.add<Flincher>();
  auto& b = o.add<AlsoFlinches>();
  o.add<Silent>();
  // One receiver is enough for true: Silent declares nothing and does not spoil the result.
  EXPECT_TRUE(o.send("Flinch"));
  EXPECT_EQ(a.flinches, 1);
  EXPECT_EQ(b.flinches, 1);
}

TEST(Messages, CarryOnePlainArgument) {
  Registered once;
  World world;
  SceneObject& o = world.create("deer");
  SceneObject& other = world.create("lion");
  auto& f = o.add<Flincher>();
  EXPECT_TRUE(o.send("TakeDamage", 12));  // an int where a float is asked for converts
  EXPECT_FLOAT_EQ(f.lastDamage, 12);
  EXPECT_TRUE(o.send("Rename", "Zebra"));
  EXPECT_EQ(f.lastName, "Zebra");
  EXPECT_TRUE(o.send("Target", &other));
  EXPECT_EQ(f.lastObject, &other);
  EXPECT_TRUE(o.send("Flinch", 3));  // an operation without a parameter ignores the argument
}

TEST(Messages, WithoutReceiverAreNotAnError) {
  Registered once;
  World world;
  SceneObject& o = world.create("rock");
  o.add<Silent>();
  LogCapture log;
  EXPECT_FALSE(o.send("DestroySelf"));
  EXPECT_TRUE(log.lines().empty());
}

TEST(Messages, WrongArgumentKindIsLoggedAndSkipped) {
  Registered once;
  World world;
  SceneObject& o = world.create("deer");
  auto& f = o.add<Flincher>();
  LogCapture log;
  // Text does not convert to a float, and no other component could take the message, so the result
  // is false.
  EXPECT_FALSE(o.send("TakeDamage", "lots"));
  EXPECT_FLOAT_EQ(f.lastDamage, -1);
  EXPECT_TRUE(log.contains("Message TakeDamage to deer: Flincher cannot take \"lots\""));
}

TEST(Messages, BindingsCallTheNamedComponentsOperation) {
  Registered once;
  World world;
  SceneObject& panel = world.create("panel");
  auto& f = panel.add<Flincher>();
  // The first binding keeps its own "Ok" although the event carries a number; the second has an
  // empty argument.
  Bindings bindings = {{&panel, "Flincher", "Rename", Value("Ok")}, {&panel, "Flincher", "TakeDamage", {}}};
  invoke(bindings, Value(0.25f));  // the second takes the event's own value (a slider's)
  EXPECT_EQ(f.lastName, "Ok");
  EXPECT_FLOAT_EQ(f.lastDamage, 0.25f);
}

}  // namespace
}  // namespace mh::test
