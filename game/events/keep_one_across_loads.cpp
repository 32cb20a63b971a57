#include "game/events/keep_one_across_loads.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace mh::game {

void KeepOneAcrossLoads::onCreated() {
  for (const auto& o : world().objects())
    if (o.get() != &object() && o->name == object().name && o->keptAcrossLoads() && !o->removing()) {
      takeOverClip(*o);
      world().remove(object());
      return;
    }
  object().keepAcrossLoads();
}

// A map with music of its own (the snow map after the jungle) keeps the one player going but has it
// play this scene's loop; the same loop carries on undisturbed.
void KeepOneAcrossLoads::takeOverClip(SceneObject& kept) {
  const auto* mine = object().get<AudioSource>();
  auto* theirs = kept.get<AudioSource>();
  if (!mine || !theirs || mine->clip.empty() || mine->clip.name == theirs->clip.name) return;
  theirs->clip = mine->clip;
  theirs->loop = mine->loop;
  theirs->play();
}

}  // namespace mh::game
