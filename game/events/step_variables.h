#pragma once
// The event steps' 300 booleans and 300 integers kept with the preferences store, as the
// framework's save slots keep them: what events have done (a level's opening seen, an offering
// made) holds across runs. The first event component of a world reads them back; each change a
// step makes is written at once.
#include <string>

namespace mh {
class World;
}

namespace mh::game {

class StepVariables {
 public:
  // Reads the variables from the world's store, once per store; entries the store lacks keep their
  // values. A damaged entry is named in the log and skipped; the rest are read.
  static void restore(World& world);
  // Writes both arrays to the world's store.
  static void keep(World& world);
  // The next restore reads again (tests; a new game run).
  static void forget();

  static std::string encodeBooleans();
  static std::string encodeInts();
  // Each returns the number of damaged entries skipped.
  static int decodeBooleans(const std::string& text);
  static int decodeInts(const std::string& text);
};

}  // namespace mh::game
