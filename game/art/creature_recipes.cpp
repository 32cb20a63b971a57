// Each kind's proportions and coat. Speeds follow the content's: the lion's controller walks at 4
// and runs at 8; grazers wander at their slow speed and flee at their fast one; fighters chase at
// theirs (tools/content/scenes/*.py).
#include "game/art/creature_body.h"

namespace mh::art {
namespace {

MaterialDefault coatOf(const std::string& model, Color c, const std::string& texture = "CoatGrain") {
  return {model + "Coat", c, texture};
}
MaterialDefault accentOf(const std::string& model, Color c) { return {model + "Accent", c, ""}; }

struct Kind {
  const char* name;
  float leg, legRadius;
  Vec3 body;  // width, height, length
  float neck, rise, head, snout, tail;
  Crown crown;
  MaterialDefault coat;
  Color accent;
  float walk, run;
  bool paws = false;
  float hump = 0, neckWidth = 0.5f, earScale = 0.3f;
};

}  // namespace

std::vector<Proportions> allProportions() {
  std::vector<Proportions> all;
  Proportions lion;
  lion.name = "Lion";
  lion.legLength = 0.52f, lion.legRadius = 0.085f;
  lion.bodyLength = 1.3f, lion.bodyHeight = 0.56f, lion.bodyWidth = 0.5f;
  lion.neckLength = 0.34f, lion.neckRise = 0.55f, lion.neckWidth = 0.62f;
  lion.headSize = 0.42f, lion.snout = 0.1f, lion.tailLength = 0.85f, lion.tailRadius = 0.035f, lion.earSize = 0.1f;
  lion.crown = Crown::Mane;
  lion.clothes = true;
  lion.paws = true;
  lion.walkSpeed = 4, lion.runSpeed = 8;
  lion.coat = {"LionFur", {1, 1, 1, 1}, "LionFur0"};
  lion.accent = {"LionAccent", {0.2f, 0.12f, 0.09f, 1}, ""};
  lion.extra = {"LionMane", {0.62f, 0.36f, 0.16f, 1}, "ManeGrain"};
  all.push_back(lion);

  const Color hoof{0.12f, 0.1f, 0.09f, 1}, horn{0.85f, 0.8f, 0.7f, 1}, antler{0.55f, 0.42f, 0.3f, 1},
      nose{0.1f, 0.08f, 0.08f, 1};
  const Kind kinds[] = {
      {"Deer",
       0.74f,
       0.045f,
       {0.32f, 0.42f, 1.0f},
       0.5f,
       0.8f,
       0.26f,
       0.16f,
       0.14f,
       Crown::Antlers,
       coatOf("Deer", {1, 1, 1, 1}, "DeerCoat"),
       antler,
       1.5f,
       3.0f,
       false,
       0,
       0.45f,
       0.42f},
      {"Zebra",
       0.72f,
       0.065f,
       {0.44f, 0.56f, 1.35f},
       0.55f,
       0.72f,
       0.32f,
       0.3f,
       0.45f,
       Crown::Ridge,
       coatOf("Zebra", {1, 1, 1, 1}, "ZebraCoat"),
       hoof,
       1.5f,
       3.2f,
       false,
       0,
       0.6f,
       0.4f},
      {"Boar",
       0.3f,
       0.065f,
       {0.46f, 0.55f, 1.0f},
       0.15f,
       0.3f,
       0.4f,
       0.26f,
       0.18f,
       Crown::Tusks,
       coatOf("Boar", {0.42f, 0.31f, 0.24f, 1}),
       horn,
       1.2f,
       2.8f,
       false,
       0.18f,
       0.8f,
       0.28f},
      {"Buffalo",
       0.58f,
       0.11f,
       {0.8f, 0.9f, 1.7f},
       0.25f,
       0.3f,
       0.5f,
       0.22f,
       0.5f,
       Crown::Horns,
       coatOf("Buffalo", {0.24f, 0.21f, 0.2f, 1}),
       {0.3f, 0.28f, 0.25f, 1},
       2.0f,
       4.5f,
       false,
       0.22f,
       0.85f,
       0.3f},
      {"Hyena",
       0.58f,
       0.07f,
       {0.4f, 0.5f, 0.95f},
       0.35f,
       0.6f,
       0.34f,
       0.2f,
       0.3f,
       Crown::Ridge,
       coatOf("Hyena", {1, 1, 1, 1}, "HyenaCoat"),
       nose,
       2.0f,
       4.5f,
       true,
       0.08f,
       0.6f,
       0.36f},
      {"Wolf",
       0.55f,
       0.06f,
       {0.36f, 0.45f, 1.0f},
       0.3f,
       0.65f,
       0.3f,
       0.24f,
       0.55f,
       Crown::None,
       coatOf("Wolf", {0.6f, 0.62f, 0.66f, 1}),
       nose,
       4.0f,
       8.0f,
       true,
       0,
       0.6f,
       0.34f},
      {"Reindeer",
       0.7f,
       0.06f,
       {0.42f, 0.5f, 1.15f},
       0.45f,
       0.75f,
       0.3f,
       0.2f,
       0.14f,
       Crown::Antlers,
       coatOf("Reindeer", {0.55f, 0.46f, 0.4f, 1}),
       antler,
       1.5f,
       3.2f,
       false,
       0,
       0.55f,
       0.34f},
      {"ArcticFox",
       0.28f,
       0.04f,
       {0.26f, 0.3f, 0.6f},
       0.18f,
       0.6f,
       0.24f,
       0.16f,
       0.5f,
       Crown::None,
       coatOf("ArcticFox", {0.95f, 0.96f, 0.98f, 1}),
       nose,
       1.6f,
       3.4f,
       true,
       0,
       0.55f,
       0.4f},
      {"Yak",
       0.5f,
       0.12f,
       {0.8f, 0.95f, 1.6f},
       0.2f,
       0.3f,
       0.48f,
       0.2f,
       0.5f,
       Crown::Horns,
       coatOf("Yak", {0.22f, 0.18f, 0.16f, 1}),
       horn,
       1.0f,
       2.4f,
       false,
       0.3f,
       0.85f,
       0.26f},
      {"PolarBear",
       0.52f,
       0.14f,
       {0.8f, 0.82f, 1.55f},
       0.38f,
       0.4f,
       0.44f,
       0.2f,
       0.12f,
       Crown::None,
       coatOf("PolarBear", {0.94f, 0.93f, 0.88f, 1}),
       nose,
       2.0f,
       4.2f,
       true,
       0.1f,
       0.75f,
       0.22f},
      {"SnowWolf",
       0.55f,
       0.06f,
       {0.36f, 0.45f, 1.0f},
       0.3f,
       0.65f,
       0.3f,
       0.24f,
       0.55f,
       Crown::None,
       coatOf("SnowWolf", {0.88f, 0.9f, 0.94f, 1}),
       nose,
       2.0f,
       5.5f,
       true,
       0,
       0.6f,
       0.34f},
      {"ArcticHare",
       0.22f,
       0.04f,
       {0.26f, 0.3f, 0.46f},
       0.12f,
       0.7f,
       0.22f,
       0.08f,
       0.08f,
       Crown::LongEars,
       coatOf("ArcticHare", {0.97f, 0.97f, 0.99f, 1}),
       {0.1f, 0.1f, 0.1f, 1},
       1.8f,
       3.6f,
       true,
       0,
       0.6f,
       0.3f},
  };
  for (const Kind& k : kinds) {
    Proportions p;
    p.name = k.name;
    p.legLength = k.leg, p.legRadius = k.legRadius;
    p.bodyWidth = k.body.x, p.bodyHeight = k.body.y, p.bodyLength = k.body.z;
    p.neckLength = k.neck, p.neckRise = k.rise, p.headSize = k.head, p.snout = k.snout, p.tailLength = k.tail;
    p.tailRadius = std::max(0.025f, k.legRadius * 0.45f);
    p.earSize = k.head * k.earScale;
    p.crown = k.crown;
    p.paws = k.paws, p.hump = k.hump, p.neckWidth = k.neckWidth;
    p.walkSpeed = k.walk, p.runSpeed = k.run;
    p.coat = k.coat;
    p.accent = accentOf(k.name, k.accent);
    if (k.crown == Crown::Ridge) p.extra = {std::string(k.name) + "Ridge", {0.08f, 0.08f, 0.08f, 1}, ""};
    all.push_back(p);
  }
  return all;
}

}  // namespace mh::art
