/*
 * Hands the engine's input a callback that adds the howl's default bindings.
 */
#include "game/art/game_bindings.h"

#include "engine/input/input.h"

namespace mh::art {

void registerGameBindings() {
  Input::addDefaultBindings([](Input& in) {
    in.bindKeyToButton("q", "Howl");
    in.bindPadButton("y", "Howl");
  });
}

}  // namespace mh::art
