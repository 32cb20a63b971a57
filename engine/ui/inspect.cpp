/*
 * Looks an object up by its path and reads one value from it, changing nothing. The value readers
 * share at(), so a missing object and a missing component give the same empty result, while
 * isShown() passes the object itself to the Ui's test.
 */
#include "engine/ui/inspect.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace mh {
namespace {

template <class T>
const T* at(const World& world, std::string_view path) {
  const SceneObject* o = world.findPath(path);
  return o ? o->get<T>() : nullptr;
}

}  // namespace

std::optional<std::string> labelText(const World& world, std::string_view path) {
  if (const Text* t = at<Text>(world, path)) return t->text;
  return std::nullopt;
}

std::optional<float> imageFill(const World& world, std::string_view path) {
  if (const Image* i = at<Image>(world, path)) return i->fill;
  return std::nullopt;
}

std::optional<bool> buttonInteractable(const World& world, std::string_view path) {
  // This is the button's own flag; a disabled button component can still report true.
  if (const Button* b = at<Button>(world, path)) return b->interactable;
  return std::nullopt;
}

bool isShown(const World& world, std::string_view path) {
  const SceneObject* o = world.findPath(path);
  return o && uiShown(*o);
}

}  // namespace mh
