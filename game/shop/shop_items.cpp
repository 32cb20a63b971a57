/*
 * Bounds-checked list access, preference keys and display helpers that the shop's category code
 * calls. Bad indices, empty keys and dead handles turn into 0, null or no action, so callers pass
 * them on unchecked. Selection links savedSelection, which sets its flag, to saveSelection, which
 * obeys it.
 */
#include "game/shop/shop_items.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/materials.h"

namespace mh::game::shop {

// With 5 items and 7 stored, this returns 0, logs once and sets strayKept, so saveSelection leaves
// the 7 in place. An absent key reads as 0, the free item.
int savedSelection(World& world, const std::string& key, size_t count, std::string_view items, Selection& selection) {
  const int stored = world.system<Prefs>().getInt(key, 0);
  if (stored >= 0 && size_t(stored) < count) {
    selection.strayKept = false;
    return stored;
  }
  // A list shortened by an update, or an edited store: show the free item rather than nothing.
  if (!selection.strayKept)
    Log::line("PlayerInApp: \"" + key + "\" holds " + std::to_string(stored) + ", outside the " +
              std::to_string(count) + " " + std::string(items) + "; showing item 0 and keeping the stored value");
  selection.strayKept = true;
  return 0;
}

void saveSelection(World& world, const std::string& key, int index, const Selection& selection) {
  if (!selection.strayKept) world.system<Prefs>().setInt(key, index);
}

// Only the value 1 counts as owned. An item without a key is never owned, and setOwned ignores it
// as well.
bool isOwned(World& world, std::string_view ownershipKey) {
  return !ownershipKey.empty() && world.system<Prefs>().getInt(ownershipKey, 0) == 1;
}

void setOwned(World& world, std::string_view ownershipKey) {
  if (!ownershipKey.empty()) world.system<Prefs>().setInt(ownershipKey, 1);
}

SceneObject* objectAt(const std::vector<Handle<SceneObject>>& list, int index) {
  const Handle<SceneObject>* h = entry(list, index);
  return h ? h->get() : nullptr;
}

int32_t priceAt(const std::vector<int32_t>& prices, int index) {
  const int32_t* p = entry(prices, index);
  return p ? *p : 0;
}

void show(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.get()) o->setActive(shown);
}

void showText(const Handle<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

// Each list is checked by itself, since their lengths may differ.
void markFree(std::vector<Handle<Text>>& labels, std::vector<Handle<SceneObject>>& locks, std::vector<int32_t>& prices,
              size_t item) {
  if (item < labels.size()) showText(labels[item], "Free");
  if (item < locks.size()) show(locks[item], false);
  if (item < prices.size()) prices[item] = 0;
}

// On a missing name the material keeps the texture it had.
void setMainTexture(World& world, const MaterialRef& material, const TextureRef* texture) {
  if (material.empty() || !texture || texture->empty()) return;
  world.system<Materials>().get(material.name).mainTexture = *texture;
}

// Needs at least one length, because the first is read unconditionally.
void checkLengths(std::string_view where, std::string_view category, std::initializer_list<size_t> lengths) {
  const size_t first = *lengths.begin();
  bool same = true;
  for (size_t n : lengths) same = same && n == first;
  if (same) return;
  std::string counts;
  for (size_t n : lengths) counts += (counts.empty() ? "" : ", ") + std::to_string(n);
  Log::line("PlayerInApp on " + std::string(where) + ": the " + std::string(category) +
            " lists (items, prices, price labels, locks) differ in length: " + counts);
}

}  // namespace mh::game::shop
