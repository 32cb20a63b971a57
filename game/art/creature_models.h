#pragma once
// The game's creatures, built in code: the lion (body, legs, head, mane, tail, shirt, pants and a
// "HatMount" bone for worn hats), the jungle animals ("Deer", "Zebra", "Boar", "Buffalo",
// "Hyena"), the snow animals ("Reindeer", "ArcticFox", "Yak", "PolarBear", "SnowWolf",
// "ArcticHare") and the companion "Wolf". Each is a skeleton with procedurally animated clips in the ModelRegistry and
// a look of primitive parts in ModelLooks, under the same name.
//
// Every model has the clips "idle", "Walk", "Run", "WalkBack", "JumpAnim", "Attack1", "Attack2",
// "Howling", "Hurt" and "Dead"; the actions play once, "Dead" holds its last pose.
#include <string>
#include <vector>

namespace mh {
class World;
class SceneObject;
}  // namespace mh

namespace mh::art {

// Registers every model and look (again: replacing them is harmless).
void registerCreatureModels();
const std::vector<std::string>& creatureModelNames();
const std::vector<std::string>& creatureClipNames();

// The lion's hats as children of `model` (an object with the lion's ModelRenderer), each fixed to
// its "HatMount" bone; all start inactive, the game activates the one worn.
std::vector<SceneObject*> makeLionHats(World& world, SceneObject& model);

}  // namespace mh::art
