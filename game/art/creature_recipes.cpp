// Each kind's proportions and coat. The speeds are the ones the game moves the kind at, which its
// gaits' strides match (a test holds them to the templates): the lion's controller walks at 4, runs
// at 8 and backs off at 2; grazers wander at their slow speed and flee at their fast one; fighters
// and the wolf chase at theirs.
#include "game/art/creature_body.h"

namespace mh::art {
namespace {

// An animal in one row. Lengths in metres; `ears` is of the head's size, `neckWidth` of the body's
// height; `hump` of the body's height.
struct Kind {
  const char* name;
  float leg, legRadius;
  Vec3 body;  // width, height, length
  float neck, rise, head, snout, tail;
  Crown crown;
  float walk, run;
  bool paws;
  float hump, neckWidth, ears;
  Color coat;
  const char* texture;  // the coat's, round the body
  Color accent;         // hooves, horns, antlers or nose
};

const Color kHoof{0.12f, 0.1f, 0.09f, 1}, kHorn{0.85f, 0.8f, 0.7f, 1}, kAntler{0.55f, 0.42f, 0.3f, 1},
    kNose{0.1f, 0.08f, 0.08f, 1}, kWhite{1, 1, 1, 1};

// clang-format off
const Kind kAnimals[] = {
  // name        leg   legR   body (w, h, l)      neck  rise  head  snout tail  crown            walk run  paws   hump neckW ears  coat                          texture       accent
  {"Deer",       0.74, 0.045, {0.32, 0.42, 1.0},  0.5,  0.8,  0.26, 0.16, 0.14, Crown::Antlers,  1.5, 3.0, false, 0,   0.45, 0.42, kWhite,                       "DeerCoat",   kAntler},
  {"Zebra",      0.72, 0.065, {0.44, 0.56, 1.35}, 0.55, 0.72, 0.32, 0.3,  0.45, Crown::Ridge,    1.5, 3.2, false, 0,   0.6,  0.4,  kWhite,                       "ZebraCoat",  kHoof},
  {"Boar",       0.3,  0.065, {0.46, 0.55, 1.0},  0.15, 0.3,  0.4,  0.26, 0.18, Crown::Tusks,    1.2, 2.8, false, 0.18, 0.8, 0.28, {0.42, 0.31, 0.24, 1},        "CoatGrain",  kHorn},
  {"Buffalo",    0.58, 0.11,  {0.8, 0.9, 1.7},    0.25, 0.3,  0.5,  0.22, 0.5,  Crown::Horns,    2.0, 4.5, false, 0.22, 0.85, 0.3, {0.24, 0.21, 0.2, 1},         "CoatGrain",  {0.3, 0.28, 0.25, 1}},
  {"Hyena",      0.58, 0.07,  {0.4, 0.5, 0.95},   0.35, 0.6,  0.34, 0.2,  0.3,  Crown::Ridge,    2.0, 4.5, true,  0.08, 0.6,  0.36, kWhite,                      "HyenaCoat",  kNose},
  {"Wolf",       0.55, 0.06,  {0.36, 0.45, 1.0},  0.3,  0.65, 0.3,  0.24, 0.55, Crown::None,     4.0, 7.0, true,  0,   0.6,  0.34, {0.6, 0.62, 0.66, 1},         "CoatGrain",  kNose},
  {"Reindeer",   0.7,  0.06,  {0.42, 0.5, 1.15},  0.45, 0.75, 0.3,  0.2,  0.14, Crown::Antlers,  1.5, 3.2, false, 0,   0.55, 0.34, {0.55, 0.46, 0.4, 1},         "CoatGrain",  kAntler},
  {"ArcticFox",  0.28, 0.04,  {0.26, 0.3, 0.6},   0.18, 0.6,  0.24, 0.16, 0.5,  Crown::None,     1.6, 3.4, true,  0,   0.55, 0.4,  {0.95, 0.96, 0.98, 1},        "CoatGrain",  kNose},
  {"Yak",        0.5,  0.12,  {0.8, 0.95, 1.6},   0.2,  0.3,  0.48, 0.2,  0.5,  Crown::Horns,    1.0, 2.4, false, 0.3, 0.85, 0.26, {0.22, 0.18, 0.16, 1},        "CoatGrain",  kHorn},
  {"PolarBear",  0.52, 0.14,  {0.8, 0.82, 1.55},  0.38, 0.4,  0.44, 0.2,  0.12, Crown::None,     2.0, 4.2, true,  0.1, 0.75, 0.22, {0.94, 0.93, 0.88, 1},        "CoatGrain",  kNose},
  {"SnowWolf",   0.55, 0.06,  {0.36, 0.45, 1.0},  0.3,  0.65, 0.3,  0.24, 0.55, Crown::None,     2.0, 5.5, true,  0,   0.6,  0.34, {0.88, 0.9, 0.94, 1},         "CoatGrain",  kNose},
  {"ArcticHare", 0.22, 0.04,  {0.26, 0.3, 0.46},  0.12, 0.7,  0.22, 0.08, 0.08, Crown::LongEars, 1.8, 3.6, true,  0,   0.6,  0.3,  {0.97, 0.97, 0.99, 1},        "CoatGrain",  {0.1, 0.1, 0.1, 1}},
};
// clang-format on

Proportions lion() {
  return {
      .name = "Lion",
      .legLength = 0.52f,
      .legRadius = 0.085f,
      .bodyLength = 1.3f,
      .bodyHeight = 0.56f,
      .bodyWidth = 0.5f,
      .neckLength = 0.34f,
      .neckRise = 0.55f,
      .neckWidth = 0.62f,
      .headSize = 0.42f,
      .snout = 0.1f,
      .tailLength = 0.85f,
      .tailRadius = 0.035f,
      .earSize = 0.1f,
      .paws = true,
      .crown = Crown::Mane,
      .clothes = true,
      .walkSpeed = 4,
      .runSpeed = 8,
      .backSpeed = 2,
      .coat = {"LionFur", {1, 1, 1, 1}, "LionFur0"},
      .accent = {"LionAccent", {0.2f, 0.12f, 0.09f, 1}, ""},
      .extra = {"LionMane", {1, 1, 1, 1}, "ManeGrain"},  // the texture shades it
  };
}

Proportions animal(const Kind& k) {
  const std::string name = k.name;
  return {
      .name = name,
      .legLength = k.leg,
      .legRadius = k.legRadius,
      .bodyLength = k.body.z,
      .bodyHeight = k.body.y,
      .bodyWidth = k.body.x,
      .neckLength = k.neck,
      .neckRise = k.rise,
      .neckWidth = k.neckWidth,
      .headSize = k.head,
      .snout = k.snout,
      .tailLength = k.tail,
      .tailRadius = std::max(0.025f, k.legRadius * 0.45f),
      .earSize = k.head * k.ears,
      .hump = k.hump,
      .paws = k.paws,
      .crown = k.crown,
      .walkSpeed = k.walk,
      .runSpeed = k.run,
      .backSpeed = k.walk * 0.5f,
      .coat = {name + "Coat", k.coat, k.texture},
      .accent = {name + "Accent", k.accent, ""},
      .extra =
          k.crown == Crown::Ridge ? MaterialDefault{name + "Ridge", {0.08f, 0.08f, 0.08f, 1}, ""} : MaterialDefault{},
  };
}

}  // namespace

std::vector<Proportions> allProportions() {
  std::vector<Proportions> all{lion()};
  for (const Kind& k : kAnimals) all.push_back(animal(k));
  return all;
}

}  // namespace mh::art
