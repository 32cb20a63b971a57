#include "tools/script/digest.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "tools/script/compare.h"

namespace mh::script {
namespace {

// Hundredths, with -0.00 written as 0.00 so a value that crossed zero by a hair reads the same.
std::string rounded(Vec3 p) {
  char buffer[96];
  auto fix = [](float v) {
    const double r = double(std::llround(double(v) * 100.0)) / 100.0;
    return r == 0 ? 0.0 : r;
  };
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", fix(p.x), fix(p.y), fix(p.z));
  return buffer;
}

// The game's sides: the characters, whose places tell how a run went. Scenery (trees, walls) only
// goes into the hash.
bool isCharacterTag(const std::string& tag) {
  return tag == "Player" || tag == "Enemy" || tag == "Ally" || tag == "Civilian";
}

uint64_t fnv1a(const std::string& text, uint64_t hash = 1469598103934665603ull) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string prefLine(const PrefEntry& e) {
  std::string value;
  if (auto* i = std::get_if<int32_t>(&e.value))
    value = std::to_string(*i);
  else if (auto* f = std::get_if<float>(&e.value))
    value = numberText(*f);
  else
    value = "\"" + std::get<std::string>(e.value) + "\"";
  return "pref " + std::string(prefKindName(e.value)) + " " + e.key + " " + value + "\n";
}

}  // namespace

Digest digestOf(World& world) {
  std::string text = "scene " + (world.sceneName().empty() ? std::string("(none)") : world.sceneName()) + "\n";
  text += "frames " + std::to_string(world.time().frame) + "\n";
  char time[64];
  std::snprintf(time, sizeof time, "time %.2f\n", world.time().time);
  text += time;
  for (const PrefEntry& e : world.system<Prefs>().store().list()) text += prefLine(e);

  // Objects in a fixed order: by path, then by where they are (copies of one template share a path).
  std::vector<std::string> tagged, all;
  for (const auto& o : world.objects()) {
    if (o->removing()) continue;
    const std::string place = o->path() + " " + rounded(o->transform().position());
    all.push_back(place + (o->activeInHierarchy() ? "" : " inactive"));
    if (isCharacterTag(o->tag) && o->activeInHierarchy()) tagged.push_back("object " + o->tag + " " + place + "\n");
  }
  std::sort(tagged.begin(), tagged.end());
  std::sort(all.begin(), all.end());
  for (const std::string& line : tagged) text += line;
  text += "objects " + std::to_string(all.size()) + "\n";

  uint64_t hash = fnv1a(text);
  for (const std::string& line : all) hash = fnv1a(line + "\n", hash);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
  Digest d;
  d.hash = hex;
  d.text = text + "digest " + d.hash + "\n";
  return d;
}

}  // namespace mh::script
