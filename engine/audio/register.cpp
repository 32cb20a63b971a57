/*
 * Adds AudioSource to the global type registry under that name.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"

namespace mh {

void registerAudioTypes() { TypeRegistry::global().add<AudioSource>("AudioSource"); }

}  // namespace mh
