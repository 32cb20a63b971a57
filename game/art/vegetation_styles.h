#pragma once
// The maps' vegetation palettes: "Jungle" (broadleaf trees, round bushes, rocks; the default) and
// "Snow" (snow-capped pines, snowy bushes, rocks), named by a Vegetation's `style`.
namespace mh::art {

void registerVegetationStyles();

}  // namespace mh::art
