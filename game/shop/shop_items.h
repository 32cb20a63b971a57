#pragma once
// Pieces the four category records of the shop share: a selection key that may hold an index the
// list no longer has, the item buttons' price labels and lock icons, and the shared materials.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/refs.h"
#include "engine/ui/text.h"

namespace mh {
class SceneObject;
class World;
}  // namespace mh

namespace mh::game::shop {

// What a category keeps about its selection key between reading and writing it.
struct Selection {
  // The stored index lies outside the list: item 0 is shown, and the stored key is left as it is
  // until the player chooses an item of this category.
  bool strayKept = false;
};

// The index stored under `key`, or 0 (with one log line while the stray value is kept) when it lies
// outside a list of `count` items called `items` ("hats").
int savedSelection(World& world, const std::string& key, size_t count, std::string_view items, Selection& selection);
// Writes the shown index under the selection key, unless a stray stored index is being kept.
void saveSelection(World& world, const std::string& key, int index, const Selection& selection);

bool isOwned(World& world, std::string_view ownershipKey);
void setOwned(World& world, std::string_view ownershipKey);

template <class T>
const T* entry(const std::vector<T>& list, int index) {
  return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}
SceneObject* objectAt(const std::vector<Handle<SceneObject>>& list, int index);
int32_t priceAt(const std::vector<int32_t>& prices, int index);

void show(const Handle<SceneObject>& object, bool shown);
void showText(const Handle<Text>& label, const std::string& text);

// An owned item's button reads "Free", loses its lock and costs nothing.
void markFree(std::vector<Handle<Text>>& labels, std::vector<Handle<SceneObject>>& locks, std::vector<int32_t>& prices,
              size_t item);

// The texture named by `texture` becomes the main texture of the shared material `material`, which
// every lion model of every scene draws with. Nothing happens for a missing name.
void setMainTexture(World& world, const MaterialRef& material, const TextureRef* texture);

// Logs one line when the lists of a category (items, prices, labels, locks) differ in length.
void checkLengths(std::string_view where, std::string_view category, std::initializer_list<size_t> lengths);

}  // namespace mh::game::shop
