/*
 * Tests the path between JSON and field values, first one value at a time and then for whole
 * scenes. The table tests take a field's type from the registered Everything component and pass it
 * to readValue, which fills a Value and returns an error text that is empty on success. The scene
 * tests load from a string, save, load the result into a second World and compare.
 */
#include <gtest/gtest.h>

#include "engine/scenefile/json_value.h"
#include "engine/scenefile/scene_builder.h"
#include "engine/scenefile/scene_saver.h"
#include "tests/scenefile/sample_types.h"

namespace mh::sample {
namespace {

// Lets readValue run without a World. Every path handed to object() fails with a known message, so
// a case that succeeds cannot have depended on finding an object.
class NoObjects : public ValueReader {
 public:
  SceneObject* object(std::string_view path, std::string& error) override {
    error = "no object at \"" + std::string(path) + "\"";
    return nullptr;
  }
  std::string checkTemplate(std::string_view) override { return {}; }
};

// The name must be one that Everything describes, because neither lookup is tested before its
// result is used.
const FieldType& typeOf(std::string_view field) {
  registerSampleTypes();
  return *TypeRegistry::global().find("Everything")->field(field)->type;
}

// A number with a zero fraction, such as 3.0, is accepted as an int, and enums are held as their
// int value, so "Ally" gives 2. In a colour, hex 80 is 128, hence 128 / 255; without an alpha
// part, alpha is 1. A record keeps only the fields that were written: home gets delay and no
// position.
TEST(FieldJson, AcceptsEveryWrittenFormOfAValue) {
  struct Case {
    const char* field;
    const char* json;
    Value expected;
  } cases[] = {
      {"count", "-7", Value(int32_t(-7))},
      {"count", "3.0", Value(int32_t(3))},
      {"count", "2147483647", Value(int32_t(2147483647))},
      {"speed", "2", Value(2.0f)},
      {"tint", "\"#ff000080\"", Value(Color{1, 0, 0, 128 / 255.0f})},
      {"tint", "\"#00FF00\"", Value(Color{0, 1, 0, 1})},
      {"tint", "[0.5, 0.25, 1]", Value(Color{0.5f, 0.25f, 1, 1})},
      {"side", "\"Ally\"", Value(int32_t(2))},
      {"side", "1", Value(int32_t(1))},
      {"target", "null", Value()},
      {"target", "\"\"", Value()},
      {"home", "{\"delay\": 1.5}", Value(Value::Record{{"delay", Value(1.5f)}})},
  };
  for (const Case& c : cases) {
    NoObjects reader;
    // Fresh for each case, so a value left by an earlier case cannot make a later one pass.
    Value v;
    EXPECT_EQ(readValue(Json::parse(c.json), typeOf(c.field), reader, v), "") << c.field << " " << c.json;
    EXPECT_EQ(v, c.expected) << c.field << " " << c.json << " gave " << v.describe();
  }
}

// The int cases sit one step outside the 32-bit limits, just past the 2147483647 accepted above.
// 1e300 fits a double but not a float, so the range must be checked before narrowing. The binding
// cases name a target "A" that NoObjects cannot find, yet the reason expected is the fault in the
// call or key, so that fault must be reported even when the target is missing too.
TEST(FieldJson, RefusesValuesThatDoNotFitWithTheReason) {
  struct Case {
    const char* field;
    const char* json;
    const char* reason;
  } cases[] = {
      {"flag", "1", "expected true or false, found number 1"},
      {"count", "2.5", "expected int, found number 2.5"},
      {"count", "2147483648", "number 2147483648 is out of range for a 32-bit int"},
      {"count", "-2147483649", "number -2147483649 is out of range for a 32-bit int"},
      {"speed", "1e300", "number 1e+300 is out of range for a float"},
      {"name", "[]", "expected string, found array of 0"},
      {"offset", "[1, 2]", "expected vector [x, y, z], found array of 2"},
      {"offset", "[1, \"2\", 3]", "item 1: expected number, found string \"2\""},
      {"tint", "\"#12345\"", "expected colour"},
      {"tint", "\"#gg0000\"", "expected colour"},
      {"side", "\"Foe\"", "\"Foe\" is not one of Player, Enemy, Ally"},
      {"side", "3", "enum value 3 is out of range (0 to 2: Player, Enemy, Ally)"},
      {"target", "\"HUD/Bar\"", "no object at \"HUD/Bar\""},
      {"target", "4", "expected object path or null, found number 4"},
      {"targets", "[1, true]", "item 1: expected int, found true"},
      {"points", "[{\"height\": 1}]", "item 0: unknown field \"height\""},
      {"points", "[{\"delay\": \"soon\"}]", "item 0: delay: expected number, found string \"soon\""},
      {"onClick", "[{\"target\": \"A\", \"call\": \"Label\"}]",
       "binding 0: call \"Label\" is not of the form Type.Operation"},
      {"onClick", "[{\"target\": \"A\", \"call\": \"Nope.Show\"}]", "binding 0: unknown component type \"Nope\""},
      {"onClick", "[{\"target\": \"A\", \"call\": \"Label.Hide\"}]", "binding 0: Label has no operation \"Hide\""},
      {"onClick", "[{\"target\": \"A\", \"call\": \"Label.Clear\", \"arg\": 1}]",
       "binding 0: Label.Clear takes no argument"},
      {"onClick", "[{\"call\": \"Label.Clear\"}]", "binding 0: needs a \"target\" object path"},
      {"onClick", "[{\"target\": \"A\", \"call\": \"Label.Clear\", \"when\": 1}]", "binding 0: unknown key \"when\""},
  };
  for (const Case& c : cases) {
    NoObjects reader;
    Value v;
    const std::string why = readValue(Json::parse(c.json), typeOf(c.field), reader, v);
    // A search, not an equality test: the message may carry more text around the reason.
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.field << " " << c.json << ": got \"" << why << "\"";
  }
}

// A scene setting every field kind, loaded, saved, and loaded again from what was saved.
constexpr const char* kEveryKind = R"({
  "objects": [
    {"name": "HUD", "children": [{"name": "Bar", "components": [{"type": "Label", "fields": {"text": "x"}}]}]},
    {
      "name": "Thing", "tag": "Enemy", "active": false, "position": [1, 2, 3], "scale": [2, 2, 2],
      "components": [
        {"type": "Everything", "enabled": false, "fields": {
          "flag": true, "count": -5, "speed": 2.5, "name": "Deer", "size": [1, 2], "offset": [1, 2, 3],
          "weights": [0.5, 0.25, 0, 1], "tint": "#ff8000", "side": "Ally", "target": "HUD", "label": "HUD/Bar",
          "spawn": "templates/deer.json", "icon": "deer_icon", "targets": [3, 2], "waypoints": ["HUD", null, "HUD/Bar"],
          "home": {"position": [4, 5, 6], "delay": 0.5},
          "points": [{"position": [1, 0, 0], "delay": 1}, {"position": [2, 0, 0], "delay": 2}],
          "onClick": [{"target": "HUD/Bar", "call": "Label.Show", "arg": false}, {"target": "HUD/Bar", "call": "Label.Clear"}]
        }}
      ]
    }
  ]
})";

TEST(FieldJson, EveryFieldKindSurvivesSavingAndLoadingAgain) {
  registerSampleTypes();
  World first;
  std::string error;
  ASSERT_TRUE(loadSceneFromString(first, kEveryKind, &error)) << error;
  const Json saved = saveScene(first);

  World second;
  ASSERT_TRUE(loadSceneFromString(second, saved.dump(), &error)) << error << "\n" << saved.dump(2);
  // Saving the second world must give the same JSON again. A field dropped by both saves would
  // still pass this, which is why the values are also checked one by one below.
  EXPECT_EQ(saveScene(second), saved) << saved.dump(2);

  SceneObject* thing = second.findPath("Thing");
  SceneObject* hud = second.findPath("HUD");
  SceneObject* bar = second.findPath("HUD/Bar");
  ASSERT_TRUE(thing && hud && bar);
  EXPECT_EQ(thing->tag, "Enemy");
  EXPECT_FALSE(thing->activeSelf());
  EXPECT_EQ(thing->transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(thing->transform().localScale(), Vec3(2));
  auto* e = thing->get<Everything>();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->isEnabled());
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->count, -5);
  EXPECT_EQ(e->speed, 2.5f);
  EXPECT_EQ(e->name, "Deer");
  EXPECT_EQ(e->size, Vec2(1, 2));
  EXPECT_EQ(e->offset, Vec3(1, 2, 3));
  EXPECT_EQ(e->weights, Vec4(0.5f, 0.25f, 0, 1));
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // Hex 80 for green is 128 of 255.
  EXPECT_EQ(e->tint, (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(e->side, Side::Ally);
  EXPECT_EQ(e->target.get(), hud);
  // The file gives an object path, "HUD/Bar"; the handle must end up on the Label component of
  // that object.
  EXPECT_EQ(e->label.get(), bar->get<Label>());
  // No content directory is set for these worlds, so the template path has to survive as plain
  // text.
  EXPECT_EQ(e->spawn.path, "templates/deer.json");
  EXPECT_EQ(e->icon.name, "deer_icon");
  EXPECT_EQ(e->targets, (std::vector<int32_t>{3, 2}));
  ASSERT_EQ(e->waypoints.size(), 3u);
  EXPECT_EQ(e->waypoints[0].get(), hud);
  // A null entry keeps its place in the list, so the indexes of the later waypoints do not shift.
  EXPECT_EQ(e->waypoints[1].get(), nullptr);
  EXPECT_EQ(e->waypoints[2].get(), bar);
  EXPECT_EQ(e->home.position, Vec3(4, 5, 6));
  EXPECT_EQ(e->home.delay, 0.5f);
  ASSERT_EQ(e->points.size(), 2u);
  EXPECT_EQ(e->points[1].position, Vec3(2, 0, 0));
  EXPECT_EQ(e->points[1].delay, 2.0f);
  ASSERT_EQ(e->onClick.size(), 2u);
  EXPECT_EQ(e->onClick[0].target.get(), bar);
  EXPECT_EQ(e->onClick[0].component, "Label");
  EXPECT_EQ(e->onClick[0].operation, "Show");
  EXPECT_EQ(e->onClick[0].arg, Value(false));
  // A binding written without "arg" must stay without one after the round trip and not pick up a
  // default.
  EXPECT_TRUE(e->onClick[1].arg.isNone());

  // The loaded bindings call what they name.
  invoke(e->onClick);
  // Both calls show up: shown starts as true and was passed false, and the text was "x" before
  // Clear. They run although Thing is inactive and its component disabled.
  EXPECT_FALSE(bar->get<Label>()->shown);
  EXPECT_EQ(bar->get<Label>()->text, "");
}

TEST(FieldJson, RotationIsSavedAsEquivalentEulerDegrees) {
  registerSampleTypes();
  World first;
  ASSERT_TRUE(loadSceneFromString(first, R"({"objects": [{"name": "A", "rotation": [-30, 90, 10]}]})"));
  const Json saved = saveScene(first);
  World second;
  ASSERT_TRUE(loadSceneFromString(second, saved.dump()));
  const Quat a = first.findPath("A")->transform().localRotation();
  const Quat b = second.findPath("A")->transform().localRotation();
  // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1;
  // the absolute value accepts both. The tolerance covers rounding on the way through degrees.
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << saved.dump();
}

}  // namespace
}  // namespace mh::sample
