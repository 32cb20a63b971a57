#pragma once
// Registers the game's own art with the engine: the creature models, the textures (the shop's
// pictures among them), the sound clips, the vegetation palettes and the game's input bindings.
// Once per process (later calls do nothing); call it before the first world is made, since a world
// keeps the textures, clips and bindings it started with.
namespace mh::art {

void registerGameArt();

}  // namespace mh::art
