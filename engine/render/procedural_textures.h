#pragma once
// Seamless textures made in code: the painters a game builds its skins, cloths, coats and grounds
// from, and the engine's own few pictures (a plain "White", flat "Bar*" colours for GUI bars, and
// the minimap's "MinimapBack"). Every painter gives the same pixels for the same arguments.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/textures.h"

namespace mh::paint {

constexpr int kSize = 128;

Color mix(Color a, Color b, float t);
Color shade(Color c, float f);

// A `size` x `size` texture from a function of (u, v) in 0..1.
TextureImage image(const std::function<Color(float u, float v)>& fn, int size = kSize);
// A texture of one colour.
TextureImage flat(Color c, int size = 4);

// Fine fur grain over a base colour; with stripes, or with round spots (rings: hollow ones).
TextureImage fur(uint32_t seed, Color base);
TextureImage stripedFur(uint32_t seed, Color base, Color stripe, float count);
TextureImage spottedFur(uint32_t seed, Color base, Color spot, float cells, float radius, bool rings);
// Cloth patterns.
TextureImage stripes(Color a, Color b, float count, bool diagonal);
TextureImage checks(Color a, Color b, int count);
TextureImage dots(Color base, Color dot, float count);
TextureImage camo(uint32_t seed, Color a, Color b, Color c);
TextureImage denim(uint32_t seed, Color base);
// Ground: grass blades with patches of dirt; bark; a base colour with noise speckles.
TextureImage ground(uint32_t seed, Color grass, Color dark, Color dirt);
TextureImage bark(uint32_t seed);
TextureImage speckled(uint32_t seed, Color base, float amount, float scale);
// A round badge for the HUD and the minimap: a disc of `coat` with a darker rim and a `mark` for a
// face, clear outside the disc. Not repeating.
TextureImage badge(Color coat, Color mark);

}  // namespace mh::paint

namespace mh {

// The engine's own textures, which every world starts with.
std::vector<std::pair<std::string, TextureImage>> makeBaseTextures();

}  // namespace mh
