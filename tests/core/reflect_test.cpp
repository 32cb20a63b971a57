/*
 * Moves field values in and out of components by name, using the descriptions their types give.
 * One test copies a component that has a field of each kind to a second one, and the other offers
 * values that do not fit and checks the reasons given. Both register the component types first,
 * and setField reports failure through its result and an error text.
 */
#include <gtest/gtest.h>

#include "engine/core/reflect.h"
#include "engine/core/world.h"

namespace mh::test {
namespace {

// The values run from 0 to 2, which is why 7 is refused as out of range.
enum class Side { Player, Enemy, Ally };

}  // namespace
}  // namespace mh::test

// Stands outside the namespaces, which are closed and opened again around it, so the enum is named
// in full.
MH_ENUM_NAMES(mh::test::Side, "Player", "Enemy", "Ally");

namespace mh::test {
namespace {

// Not a component and not registered: its describe is enough for it to be used as an element of a
// list field.
struct SpawnPoint {
  Vec3 position{0};
  Vec3 rotation{0};
  template <class D>
  static void describe(D& d) {
    d.field("position", &SpawnPoint::position);
    d.field("rotation", &SpawnPoint::rotation);
  }
};

// Declares a field but no operation, so a binding that names an operation on it is refused.
class Label : public Component {
 public:
  std::string text;
  template <class D>
  static void describe(D& d) {
    d.field("text", &Label::text);
  }
};

// A kind of field added here is copied by the loop in the round trip, but needs its own comparison
// there.
class Everything : public Component {
 public:
  bool flag = false;
  int32_t count = 0;
  float speed = 0;
  std::string name;
  Vec3 offset{0};
  Color tint;
  Side side = Side::Player;
  Handle<SceneObject> target;
  Handle<Label> label;
  TemplateRef spawn;
  TextureRef icon;
  std::vector<int32_t> targets;
  std::vector<SpawnPoint> points;
  Bindings onClick;
  template <class D>
  static void describe(D& d) {
    // Each call returns something that takes the next field, so the list can be chained. The
    // strings are the names that getField and setField look up.
    d.field("flag", &Everything::flag)
        .field("count", &Everything::count)
        .field("speed", &Everything::speed)
        .field("name", &Everything::name)
        .field("offset", &Everything::offset)
        .field("tint", &Everything::tint)
        .field("side", &Everything::side)
        .field("target", &Everything::target)
        .field("label", &Everything::label)
        .field("spawn", &Everything::spawn)
        .field("icon", &Everything::icon)
        .field("targets", &Everything::targets)
        .field("points", &Everything::points)
        .field("onClick", &Everything::onClick);
  }
};

void registerTypes() {
  TypeRegistry::global().add<Label>("Label");
  TypeRegistry::global().add<Everything>("Everything");
}

TEST(Reflection, EveryFieldKindRoundTripsThroughValues) {
  registerTypes();
  World world;
  SceneObject& a = world.create("a");
  SceneObject& hud = world.create("hud");
  hud.add<Label>();
  auto& src = a.add<Everything>();
  src.flag = true;
  src.count = -5;
  src.speed = 2.5f;
  src.name = "Deer";
  src.offset = {1, 2, 3};
  src.tint = {0.5f, 0.25f, 1, 1};
  src.side = Side::Ally;
  src.target = &hud;
  src.label = hud.get<Label>();
  src.spawn = {"templates/deer.json"};
  src.icon = {"deer_icon"};
  src.targets = {3, 2};
  src.points = {{{1, 0, 0}, {0, 90, 0}}, {{2, 0, 0}, {0, 180, 0}}};
  // Label has no such operation. Reading this binding as a value still works; only setting it
  // fails.
  src.onClick = {{&hud, "Label", "Nothing", {}}};

  SceneObject& b = world.create("b");
  auto& dst = b.add<Everything>();
  const TypeInfo* type = TypeRegistry::global().find("Everything");
  ASSERT_NE(type, nullptr);
  // Walks the registered description instead of a written list, so no declared field can be left
  // out.
  for (const FieldInfo& f : type->fields) {
    Value v;
    ASSERT_TRUE(getField(src, f.name, v));
    std::string err;
    // A binding to an operation the type lacks is refused; everything else must copy over.
    if (f.name == "onClick") {
      EXPECT_FALSE(setField(dst, f.name, v, &err));
      EXPECT_NE(err.find("Label has no operation Nothing"), std::string::npos) << err;
      // Skips the general check below, which expects success.
      continue;
    }
    EXPECT_TRUE(setField(dst, f.name, v, &err)) << f.name << ": " << err;
  }
  EXPECT_EQ(dst.flag, true);
  EXPECT_EQ(dst.count, -5);
  EXPECT_EQ(dst.speed, 2.5f);
  EXPECT_EQ(dst.name, "Deer");
  EXPECT_EQ(dst.offset, Vec3(1, 2, 3));
  EXPECT_EQ(dst.tint, src.tint);
  EXPECT_EQ(dst.side, Side::Ally);
  EXPECT_EQ(dst.target.get(), &hud);
  // The handle must lead to the very same component on hud, not to a copy.
  EXPECT_EQ(dst.label.get(), hud.get<Label>());
  EXPECT_EQ(dst.spawn, src.spawn);
  EXPECT_EQ(dst.icon, src.icon);
  EXPECT_EQ(dst.targets, src.targets);
  ASSERT_EQ(dst.points.size(), 2u);
  // The second element is checked because it differs from the first in both fields, so a mixed-up
  // order would show.
  EXPECT_EQ(dst.points[1].rotation, Vec3(0, 180, 0));
}

TEST(Reflection, MismatchedValuesAreRefusedWithAReason) {
  registerTypes();
  World world;
  SceneObject& a = world.create("a");
  SceneObject& bare = world.create("bare");
  auto& e = a.add<Everything>();
  // Pairs each unfit value with a part of the error it must cause. Items count from 0, so in the
  // list 1, 2.5 the fault is at item 1; an object given for a component handle must carry that
  // component.
  struct Case {
    const char* field;
    Value value;
    const char* reason;
  } cases[] = {
      {"count", Value("three"), "expected int, found string"},
      {"speed", Value(true), "expected float, found bool"},
      {"side", Value(7), "enum value 7 is out of range"},
      {"label", Value(&bare), "object \"bare\" has no Label"},
      {"targets", Value(Value::List{Value(1), Value(2.5f)}), "item 1: expected int, found float"},
      {"points", Value(Value::List{Value(Value::Record{{"height", Value(1)}})}), "unknown field \"height\""},
      {"missing", Value(1), "Everything has no field missing"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(setField(e, c.field, c.value, &err)) << c.field;
    // Looks for the reason anywhere in the text, so words around it do not matter.
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.field << ": " << err;
  }
  // The refused "three" left the field at its initial value.
  EXPECT_EQ(e.count, 0);
}

}  // namespace
}  // namespace mh::test
