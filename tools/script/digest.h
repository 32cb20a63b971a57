#pragma once
// A digest of a world's state, to tell whether two runs ended the same way: the scene, the frame
// count and clock, every key of the preferences store, and the position of every active character
// (objects tagged "Player", "Enemy", "Ally" or "Civilian"), as readable lines, followed by a hash over those lines and
// the rounded position and active flag of every live object. Positions are rounded to hundredths, so the digest names
// where things are without printing float noise.
#include <string>

namespace mh {
class World;
}

namespace mh::script {

struct Digest {
  std::string text;  // the readable lines, each ending in '\n', the hash line last
  std::string hash;  // 16 hex digits
};

Digest digestOf(World& world);

}  // namespace mh::script
