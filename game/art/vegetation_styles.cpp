/*
 * Defines two looks for scattered plants and rocks, "Jungle" and "Snow", and adds them to the
 * global palettes. Each palette lists the primitive shapes that make up a tree, a bush and a rock,
 * and the materials those shapes name. A part is tied to its material by that name alone, so
 * renaming one means renaming the other.
 */
#include "game/art/vegetation_styles.h"

#include "engine/render/vegetation.h"
#include "engine/render/vegetation_palettes.h"

namespace mh::art {

void registerVegetationStyles() {
  // Taking the trunk's size from Vegetation lets the foliage move with it if the size changes
  // there.
  constexpr float kTrunkRadius = Vegetation::kTrunkRadius, kTrunkHeight = Vegetation::kTrunkHeight;
  // Both palettes get a copy of these parts, so a change here shows in both.
  const std::vector<VegetationPart> rock = {{MeshShape::Sphere, {0, 0.25f, 0}, {1.6f, 1.0f, 1.3f}, "Rock"},
                                            {MeshShape::Box, {0.5f, 0.2f, 0.3f}, {0.7f, 0.6f, 0.6f}, "Rock"}};
  const MaterialDefault bark{"Bark", {1, 1, 1, 1}, "Bark"}, stone{"Rock", {1, 1, 1, 1}, "Rock"};

  VegetationPalette jungle;
  jungle.tree = {
      {MeshShape::Cylinder, {0, kTrunkHeight * 0.5f, 0}, {kTrunkRadius * 2, kTrunkHeight, kTrunkRadius * 2}, "Bark"},
      {MeshShape::Sphere, {0, kTrunkHeight + 0.6f, 0}, {3.6f, 2.6f, 3.6f}, "Leaves"},
      {MeshShape::Sphere, {0.9f, kTrunkHeight + 0.1f, 0.4f}, {2.4f, 1.8f, 2.4f}, "Leaves"},
      {MeshShape::Sphere, {-0.7f, kTrunkHeight + 1.4f, -0.5f}, {2.2f, 1.8f, 2.2f}, "Leaves"}};
  jungle.bush = {{MeshShape::Sphere, {0, 0.45f, 0}, {1.6f, 1.1f, 1.6f}, "Bush"},
                 {MeshShape::Sphere, {0.6f, 0.35f, 0.2f}, {1.0f, 0.8f, 1.0f}, "Bush"}};
  jungle.rock = rock;
  jungle.materials = {bark, {"Leaves", {1, 1, 1, 1}, "Leaves"}, {"Bush", {0.75f, 1.0f, 0.7f, 1}, "Leaves"}, stone};

  // The trunk is 0.7 of the shared height and centred at 0.35 of it, which keeps its foot at y 0.
  // The tiers are placed from its top, and each snow layer sits higher and narrower than the green
  // cone beneath it: 2.7 over 3.4, then 2.05 over 2.6.
  VegetationPalette snow;
  // Each green tier carries a layer of snow over its upper part, so only the skirts of the
  // branches show green under the white.
  snow.tree = {{MeshShape::Cylinder,
                {0, kTrunkHeight * 0.35f, 0},
                {kTrunkRadius * 2, kTrunkHeight * 0.7f, kTrunkRadius * 2},
                "Bark"},
               {MeshShape::Cone, {0, kTrunkHeight * 0.7f, 0}, {3.4f, 2.6f, 3.4f}, "PineLeaves"},
               {MeshShape::Cone, {0, kTrunkHeight * 0.7f + 0.45f, 0}, {2.7f, 2.0f, 2.7f}, "SnowCap"},
               {MeshShape::Cone, {0, kTrunkHeight * 0.7f + 1.4f, 0}, {2.6f, 2.2f, 2.6f}, "PineLeaves"},
               {MeshShape::Cone, {0, kTrunkHeight * 0.7f + 1.8f, 0}, {2.05f, 1.7f, 2.05f}, "SnowCap"},
               {MeshShape::Cone, {0, kTrunkHeight * 0.7f + 2.6f, 0}, {1.6f, 1.8f, 1.6f}, "SnowCap"}};
  snow.bush = {{MeshShape::Sphere, {0, 0.4f, 0}, {1.4f, 0.9f, 1.4f}, "SnowBush"}};
  snow.rock = rock;
  snow.materials = {bark,
                    {"PineLeaves", {0.32f, 0.55f, 0.48f, 1}, "Leaves"},
                    {"SnowCap", {0.95f, 0.97f, 1.0f, 1}, ""},
                    {"SnowBush", {0.85f, 0.9f, 0.95f, 1}, "SnowGround"},
                    stone};

  VegetationPalettes& palettes = VegetationPalettes::global();
  // The palettes are moved from here on, so any change to them belongs above.
  palettes.add("Jungle", std::move(jungle));
  palettes.add("Snow", std::move(snow));
  palettes.setDefault("Jungle");
}

}  // namespace mh::art
