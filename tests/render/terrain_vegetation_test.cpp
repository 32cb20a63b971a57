/*
 * Exercises generated terrain and the plants scattered over it, from raw height lists to the items
 * of a scene snapshot. The terrain tests check sampling, the fallback for a bad height list and
 * the matching collider. The vegetation tests share Scatter, which sets up ground and plants in
 * one World::Build scope, and then read the resulting instances. Placement depends on the seed
 * alone for given settings, so one test can replay the random draws and demand the same items.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/materials.h"
#include "engine/render/register.h"
#include "engine/render/scene_snapshot.h"
#include "engine/render/terrain.h"
#include "engine/render/vegetation.h"
#include "engine/render/vegetation_palettes.h"
#include "engine/scenery_physics/scenery_colliders.h"

namespace mh {
namespace {

// The terrain and trunk colliders come from the scenery physics bridge, as in the game.
[[maybe_unused]] const bool kCollidersInstalled = (installSceneryColliders(), true);

TEST(TerrainGenerator, RepeatsForASeedAndKeepsTheMiddleFlat) {
  const auto a = generateHeights(5, 33, 33, 2, 8, 0.05f, 10);
  EXPECT_EQ(a, generateHeights(5, 33, 33, 2, 8, 0.05f, 10));
  EXPECT_NE(a, generateHeights(6, 33, 33, 2, 8, 0.05f, 10));
  float highest = 0;
  for (float h : a) {
    EXPECT_GE(h, 0);
    EXPECT_LE(h, 8);
    highest = std::max(highest, h);
  }
  EXPECT_GT(highest, 1);             // there are hills
  // Row 16, column 16 is the middle of 33 x 33 samples. Column 20 is four cells of 2 units further
  // along X, and the flat radius is 10.
  EXPECT_EQ(a[16 * 33 + 16], 0.0f);  // the centre sample
  EXPECT_EQ(a[16 * 33 + 20], 0.0f);  // 8 units out, inside the flat radius
}

TEST(Terrain, SamplesItsHeightsBetweenAndBeyondTheGridAndRebuildsOnRequest) {
  World world;
  SceneObject& o = world.create("Ground");
  o.transform().setPosition({10, 1, 20});
  auto& t = o.add<Terrain>();  // created with the generated defaults, then configured in code
  t.columns = t.rows = 2;
  t.cellSize = 4;
  t.heights = {0, 4, 8, 12};  // row z=0: 0, 4; row z=1: 8, 12
  // The terrain was added outside a World::Build scope and configured afterwards, so it has to be
  // told to take the new fields. The tests that set fields inside such a scope make no such call.
  t.rebuild();
  // Queries and answers are in world coordinates. The object stands at (10, 1, 20), so its first
  // sample gives 0 + 1, and the next one, a 4-unit cell along X, gives 4 + 1.
  EXPECT_FLOAT_EQ(t.heightAt(10, 20), 1);
  EXPECT_FLOAT_EQ(t.heightAt(14, 20), 5);
  EXPECT_FLOAT_EQ(t.heightAt(12, 22), 1 + 6);    // the middle: the average of the four
  // x clamps to column 0 and z to row 1, where the sample is 8.
  EXPECT_FLOAT_EQ(t.heightAt(-50, 100), 1 + 8);  // clamps to the nearest corner
  auto* collider = o.get<HeightFieldCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->heights, t.heights);  // physics stands on what is drawn
  EXPECT_EQ(collider->cellSize, Vec2(4, 4));
}

TEST(Terrain, GetsAMatchingColliderAndFallsBackToFlatOnABadList) {
  World world;
  LogCapture log;
  {
    World::Build build(world);
    SceneObject& ground = world.create("Bad");
    auto& t = ground.add<Terrain>();
    t.columns = t.rows = 3;
    t.heights = {1, 2, 3};  // 9 wanted
  }
  SceneObject* bad = world.find("Bad");
  ASSERT_NE(bad, nullptr);
  EXPECT_TRUE(log.contains("lists 3 heights for 3 x 3 samples"));
  auto* collider = bad->get<HeightFieldCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->columns, 3);
  // The fallback keeps the requested 3 x 3 size and replaces the whole list with nine zeros,
  // rather than padding the three given heights.
  EXPECT_EQ(collider->heights, std::vector<float>(9, 0.0f));
  EXPECT_EQ(bad->get<Terrain>()->heightAt(1, 1), 0);
}

// A world with terrain and one vegetation object as its child. The pointers refer to objects that
// the world member owns, so they are good only while this Scatter lives.
struct Scatter {
  World world;
  SceneObject* ground = nullptr;
  Vegetation* plants = nullptr;

  explicit Scatter(int seed, int trees = 30, float spacing = 4) {
    // Stays open until the constructor returns, so the fields below are all set before a test
    // reads the instances.
    World::Build build(world);
    ground = &world.create("Ground");
    ground->transform().setPosition({-50, 0, -50});
    auto& t = ground->add<Terrain>();
    t.columns = t.rows = 51;
    t.seed = 9;
    SceneObject& p = world.create("Plants", ground);
    // Cancels the ground's offset: (-50, 0, -50) + (50, 0, 50) puts the plants at the world
    // origin, so tests can compare instance positions with half the area directly.
    p.transform().setLocalPosition({50, 0, 50});
    plants = &p.add<Vegetation>();
    plants->seed = seed;
    plants->area = {60, 40};
    plants->trees = trees;
    plants->bushes = 10;
    plants->rocks = 5;
    plants->minSpacing = spacing;
    plants->clearRadius = 8;
  }
};

// Sizes and counts past what the game can build are refused where they are set (a scene file
// names the object and field), instead of running out of memory or placing trees for ever.
TEST(TerrainAndVegetation, SizesAndCountsOutsideTheirRangeAreRefused) {
  registerRenderTypes();
  World world;
  SceneObject& o = world.create("Ground");
  Terrain& terrain = o.add<Terrain>();
  Vegetation& plants = o.add<Vegetation>();
  struct Case {
    Component* component;
    const char* field;
    Value value;
  } cases[] = {
      {&terrain, "columns", Value(int32_t(2147483647))}, {&terrain, "rows", Value(int32_t(1))},
      {&terrain, "cellSize", Value(std::nanf(""))},      {&terrain, "heights", Value(Value::List{Value(1e9f)})},
      {&plants, "trees", Value(int32_t(2147483647))},    {&plants, "rocks", Value(int32_t(-1))},
      {&plants, "area", Value(Vec2(1e9f, 10))},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(setField(*c.component, c.field, c.value, &error)) << c.field;
    EXPECT_NE(error.find("is outside the range"), std::string::npos) << c.field << ": " << error;
  }
  // The limits themselves are allowed; only values beyond them are refused.
  EXPECT_TRUE(setField(terrain, "columns", Value(int32_t(Terrain::kMaxGridSide))));
  EXPECT_TRUE(setField(plants, "trees", Value(int32_t(Vegetation::kMaxCount))));
  // Code is not held to the range, so the grid is.
  terrain.columns = 1 << 30;
  EXPECT_EQ(terrain.gridColumns(), Terrain::kMaxGridSide);
}

TEST(Vegetation, ScattersRepeatablyInsideTheAreaOnTheGround) {
  // The first two share a seed and must agree item by item; the third differs only in its seed.
  Scatter a(4), b(4), c(5);
  const auto& list = a.plants->instances();
  ASSERT_EQ(list.size(), b.plants->instances().size());
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].position, b.plants->instances()[i].position);
  EXPECT_NE(list[0].position, c.plants->instances()[0].position);

  const Terrain& ground = *a.ground->get<Terrain>();
  int trees = 0;
  for (const VegetationInstance& v : list) {
    // Half of the 60 x 40 area on either side of the origin, less the clear circle of radius 8
    // around it.
    EXPECT_LE(std::abs(v.position.x), 30.0f);
    EXPECT_LE(std::abs(v.position.z), 20.0f);
    EXPECT_GE(glm::length(Vec2(v.position.x, v.position.z)), 8.0f);
    EXPECT_NEAR(v.position.y, ground.heightAt(v.position.x, v.position.z), 1e-4f);
    if (v.kind == VegetationInstance::Kind::Tree) ++trees;
  }
  // Thirty trees at spacing 4 fit easily, so here the full count is required and not just an upper
  // limit.
  EXPECT_EQ(trees, 30);
}

TEST(Vegetation, ACrowdedAreaPlacesFewerButNeverTooClose) {
  // A thousand trees 6 units apart cannot fit: each claims a disc of radius 3, about 28 square
  // units, and the area has only 60 x 40 = 2400.
  Scatter s(1, 1000, 6);
  std::vector<Vec3> trees;
  for (const VegetationInstance& v : s.plants->instances())
    if (v.kind == VegetationInstance::Kind::Tree) trees.push_back(v.position);
  EXPECT_LT(trees.size(), 1000u);
  EXPECT_GT(trees.size(), 10u);
  // Compares each pair once, on the ground plane only, so a difference in height cannot make up
  // for trees that stand too close.
  for (size_t i = 0; i < trees.size(); ++i)
    for (size_t j = i + 1; j < trees.size(); ++j)
      ASSERT_GE(glm::length(Vec2(trees[i].x - trees[j].x, trees[i].z - trees[j].z)), 6.0f);
}

// The placement looks only at the cells around a dart; comparing with every item placed must give
// the same items, crowded or not.
TEST(Vegetation, PlacesWhatComparingWithEveryItemWouldPlace) {
  struct Case {
    int seed, trees;
    float spacing;
  };
  // From roomy to crowded, then a spacing below one unit, and last a spacing of 0, where no
  // distance is less than the limit and only the clear circle rejects darts.
  for (const Case& c : {Case{1, 30, 4}, Case{2, 1000, 6}, Case{3, 400, 0.7f}, Case{4, 200, 0}}) {
    Scatter s(c.seed, c.trees, c.spacing);
    const Vegetation& v = *s.plants;
    const Terrain& land = *s.ground->get<Terrain>();
    const Vec3 centre = s.plants->transform().position();
    const Vec2 half = v.area * 0.5f;
    // The replay must draw the same numbers in the same order as the placement: two for each dart,
    // then yaw and scale only for an accepted one. One draw more or less shifts all later items.
    // The inner cast keeps a negative seed from being sign-extended: -1 becomes 4294967295, then
    // 4294967296.
    Random random(uint64_t(uint32_t(v.seed)) + 1);
    std::vector<VegetationInstance> expected;
    using Kind = VegetationInstance::Kind;
    // The order matters, as later kinds must avoid what already stands. With a spacing of 4, rocks
    // ask for 2.4 and bushes for 2.
    const std::pair<Kind, std::pair<int, float>> wants[] = {{Kind::Tree, {v.trees, v.minSpacing}},
                                                            {Kind::Rock, {v.rocks, v.minSpacing * 0.6f}},
                                                            {Kind::Bush, {v.bushes, v.minSpacing * 0.5f}}};
    for (const auto& [kind, want] : wants) {
      int placed = 0;
      // Gives up after 30 darts per wanted item, so 1000 trees get at most 30000. Rejected darts
      // count too, and 64 bits keep the product from overflowing for large counts.
      for (int64_t attempt = 0; placed < want.first && attempt < int64_t(want.first) * 30; ++attempt) {
        // Braces evaluate left to right, so x is drawn before z; parentheses would leave that
        // order open. The y of this 2D point is the world's z.
        const Vec2 p{centre.x + random.range(-half.x, half.x), centre.z + random.range(-half.y, half.y)};
        if (glm::length(p - Vec2(centre.x, centre.z)) < v.clearRadius) continue;
        bool free = true;
        // The gap is the new item's own, but a tree demands at least the full spacing. With a
        // spacing of 4, a bush keeps 4 from a tree and only 2 from a rock or another bush.
        for (const VegetationInstance& other : expected)
          if (glm::length(Vec2(other.position.x, other.position.z) - p) <
              std::max(want.second, other.kind == Kind::Tree ? v.minSpacing : 0.0f))
            free = false;
        if (!free) continue;
        VegetationInstance item;
        item.kind = kind;
        item.position = {p.x, land.heightAt(p.x, p.y), p.y};
        item.yaw = random.range(0.0f, 360.0f);
        item.scale = random.range(0.75f, 1.3f);
        expected.push_back(item);
        ++placed;
      }
    }
    const auto& placed = v.instances();
    // Stops on a different count, as the loop below indexes both lists by the same number.
    ASSERT_EQ(placed.size(), expected.size()) << "seed " << c.seed;
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].position, expected[i].position) << "seed " << c.seed << ", item " << i;
      EXPECT_EQ(placed[i].kind, expected[i].kind);
    }
  }
}

TEST(Vegetation, GivesEveryTrunkAWallCollider) {
  Scatter s(2);
  std::vector<const VegetationInstance*> trees;
  for (const VegetationInstance& v : s.plants->instances())
    if (v.kind == VegetationInstance::Kind::Tree) trees.push_back(&v);
  const auto walls = s.world.findAllWithTag("Wall");
  ASSERT_EQ(walls.size(), trees.size());
  // Walls and trees are paired by index, so this also needs the tag search to return the walls in
  // the order the trees were placed.
  for (size_t i = 0; i < walls.size(); ++i) {
    EXPECT_EQ(walls[i]->parent(), &s.plants->object());
    EXPECT_NEAR(glm::distance(walls[i]->transform().position(), trees[i]->position), 0, 1e-4f);
    auto* c = walls[i]->get<CapsuleCollider>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->radius, Vegetation::kTrunkRadius * trees[i]->scale);
    EXPECT_FLOAT_EQ(c->center.y, c->height * 0.5f);  // standing on the ground, not sunk into it
  }
}

// Two palettes with one-part kinds, so a drawn part tells which palette drew it.
void addTestPalettes() {
  auto palette = [](const char* material, Color colour) {
    VegetationPalette p;
    p.tree = {{MeshShape::Cylinder, {0, 2, 0}, {0.6f, 4, 0.6f}, material}};
    p.bush = {{MeshShape::Sphere, {0, 0.5f, 0}, {1, 1, 1}, material}};
    p.rock = {{MeshShape::Box, {0, 0.3f, 0}, {1, 0.6f, 1}, material}};
    p.materials = {{material, colour, ""}};
    return p;
  };
  // The registry is global, so the added palettes and the new default stay in force after the
  // calling test ends.
  VegetationPalettes& all = VegetationPalettes::global();
  all.add("TestPlain", palette("TestPlainWood", {0.2f, 0.4f, 0.6f, 1}));
  all.add("TestFrost", palette("TestFrostWood", {0.9f, 0.9f, 1, 1}));
  all.setDefault("TestPlain");
}

TEST(Vegetation, DrawsInThePaletteItsStyleNamesAndTheDefaultOneWithoutAStyle) {
  addTestPalettes();
  struct Case {
    std::string style;
    const char* material;  // of every drawn part, or null: nothing drawn
    bool logged;
  };
  const Case cases[] = {{"", "TestPlainWood", false}, {"TestFrost", "TestFrostWood", false}, {"Swamp", nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    LogCapture log;
    Scatter s(3);
    // Set after the plants were scattered, so the snapshot must follow the style's current value.
    s.plants->style = c.style;
    const SceneSnapshot snap = snapshotScene(s.world, 1);
    const Material* m = s.world.system<Materials>().find("TestFrostWood");
    ASSERT_NE(m, nullptr);  // every palette's materials are there for a scene to change
    EXPECT_EQ(m->color, (Color{0.9f, 0.9f, 1, 1}));
    size_t plants = 0;
    for (const DrawItem& d : snap.items) {
      // The ground may contribute items of its own; only those that come from the plants are
      // counted.
      if (d.source != &s.plants->object()) continue;
      ++plants;
      // For the unknown style the expected material is null, so a drawn plant fails here before
      // the null could be used as a name.
      ASSERT_NE(c.material, nullptr);
      const Color want = s.world.system<Materials>().find(c.material)->color;
      EXPECT_EQ(d.color, want);
    }
    // Each test palette has one part per kind, so drawn items and instances match one to one.
    EXPECT_EQ(plants, c.material ? s.plants->instances().size() : 0u);
    EXPECT_EQ(log.contains("has no palette named \"Swamp\""), c.logged);
  }
}

}  // namespace
}  // namespace mh
