#include "game/art/game_textures.h"

#include "engine/render/procedural_textures.h"

namespace mh::art {

Textures::Set makeGameTextures() {
  using namespace paint;
  Textures::Set t;
  const Color tawny{0.80f, 0.58f, 0.30f, 1};
  t.emplace_back("LionFur0", fur(11, tawny));
  t.emplace_back("LionFur1", stripedFur(12, {0.88f, 0.52f, 0.16f, 1}, {0.15f, 0.08f, 0.04f, 1}, 6));
  t.emplace_back("LionFur2", fur(13, {0.93f, 0.92f, 0.88f, 1}));
  t.emplace_back("LionFur3", fur(14, {0.22f, 0.17f, 0.14f, 1}));
  t.emplace_back("LionFur4", spottedFur(15, {0.86f, 0.66f, 0.32f, 1}, {0.18f, 0.11f, 0.05f, 1}, 8, 0.32f, true));
  t.emplace_back("LionFur5", fur(16, {0.95f, 0.78f, 0.25f, 1}));

  t.emplace_back("LionShirt0", fur(11, tawny));
  t.emplace_back("LionShirt1", stripes({0.85f, 0.12f, 0.12f, 1}, {0.95f, 0.95f, 0.95f, 1}, 8, false));
  t.emplace_back("LionShirt2", checks({0.12f, 0.25f, 0.65f, 1}, {0.85f, 0.88f, 0.95f, 1}, 8));
  t.emplace_back("LionShirt3", dots({0.15f, 0.55f, 0.25f, 1}, {0.95f, 0.9f, 0.3f, 1}, 6));
  t.emplace_back("LionShirt4", stripes({0.95f, 0.78f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}, 6, true));

  t.emplace_back("LionPants0", fur(11, tawny));
  t.emplace_back("LionPants1", denim(21, {0.18f, 0.3f, 0.55f, 1}));
  t.emplace_back("LionPants2", camo(22, {0.25f, 0.33f, 0.16f, 1}, {0.42f, 0.38f, 0.22f, 1}, {0.14f, 0.16f, 0.1f, 1}));
  t.emplace_back("LionPants3", checks({0.55f, 0.1f, 0.1f, 1}, {0.12f, 0.12f, 0.12f, 1}, 6));
  t.emplace_back("LionPants4", denim(24, {0.62f, 0.55f, 0.38f, 1}));

  t.emplace_back("FurGrain", fur(31, {1, 1, 1, 1}));
  t.emplace_back("ZebraCoat", stripedFur(32, {0.95f, 0.95f, 0.93f, 1}, {0.06f, 0.06f, 0.06f, 1}, 7));
  t.emplace_back("HyenaCoat", spottedFur(33, {0.72f, 0.6f, 0.42f, 1}, {0.28f, 0.2f, 0.13f, 1}, 8, 0.22f, false));
  t.emplace_back("DeerCoat", spottedFur(34, {0.62f, 0.4f, 0.22f, 1}, {0.9f, 0.85f, 0.75f, 1}, 10, 0.12f, false));

  t.emplace_back("JungleGround", ground(41, {0.36f, 0.55f, 0.2f, 1}, {0.2f, 0.36f, 0.12f, 1}, {0.45f, 0.35f, 0.22f, 1}));
  t.emplace_back("SnowGround", speckled(42, {0.92f, 0.95f, 1.0f, 1}, 0.06f, 16));
  t.emplace_back("Bark", bark(43));
  t.emplace_back("Leaves", speckled(44, {0.25f, 0.5f, 0.18f, 1}, 0.25f, 16));
  t.emplace_back("Rock", speckled(45, {0.5f, 0.49f, 0.47f, 1}, 0.2f, 8));
  // Kind badges: "<Kind>Icon", shown on the HUD's target row and on the minimap.
  const struct {
    const char* name;
    Color coat, mark;
  } badges[] = {
      {"DeerIcon", {0.62f, 0.4f, 0.22f, 1}, {0.92f, 0.86f, 0.74f, 1}},
      {"ZebraIcon", {0.95f, 0.95f, 0.93f, 1}, {0.08f, 0.08f, 0.08f, 1}},
      {"BoarIcon", {0.38f, 0.27f, 0.2f, 1}, {0.85f, 0.8f, 0.7f, 1}},
      {"BuffaloIcon", {0.22f, 0.17f, 0.14f, 1}, {0.7f, 0.65f, 0.55f, 1}},
      {"HyenaIcon", {0.72f, 0.6f, 0.42f, 1}, {0.28f, 0.2f, 0.13f, 1}},
      {"LionIcon", {0.86f, 0.6f, 0.25f, 1}, {0.45f, 0.25f, 0.1f, 1}},
      {"WolfIcon", {0.55f, 0.55f, 0.58f, 1}, {0.9f, 0.9f, 0.92f, 1}},
  };
  for (const auto& b : badges) t.emplace_back(b.name, badge(b.coat, b.mark));
  return t;
}

}  // namespace mh::art
