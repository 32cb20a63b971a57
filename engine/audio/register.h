#pragma once
// Registers the audio module's component types with the type registry.
namespace mh {

void registerAudioTypes();

}  // namespace mh
