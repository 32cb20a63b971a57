#pragma once
// The game's own input actions on top of the engine's: "Howl" on Q and on the gamepad's Y.
namespace mh::art {

void registerGameBindings();

}  // namespace mh::art
