/*
 * Keeps a list of playing voices and sums them into each output buffer, with every voice's frame
 * position carried over to the next mix. The other calls only edit the list, so their effect is
 * heard from the following mix.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>

namespace mh {

VoiceMixer::Voice* VoiceMixer::find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void VoiceMixer::start(VoiceId id, ClipPtr clip, bool loop, float gain) {
  // A looping clip without frames would read past its data after the rewind.
  if (!clip || clip->frames() == 0) return;
  // Keeps ids unique, as find returns only the first match.
  stop(id);
  voices_.push_back({id, std::move(clip), loop, gain, gain});
}

void VoiceMixer::setGain(VoiceId id, float gain) {
  if (Voice* v = find(id)) v->target = gain;
}

void VoiceMixer::stop(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::mix(float* out, int frames) {
  std::fill(out, out + size_t(frames) * 2, 0.0f);
  for (Voice& v : voices_) {
    const AudioClip& clip = *v.clip;
    const size_t length = clip.frames();
    const float* s = clip.samples.data();
    // From 0 to 1 over 4 frames the step is 0.25.
    const float step = (v.target - v.gain) / float(frames);
    float gain = v.gain;
    for (int i = 0; i < frames; ++i) {
      if (v.frame >= length) {
        if (!v.loop) break;
        v.frame = 0;
      }
      gain += step;
      if (clip.channels == 2) {
        out[2 * i] += s[2 * v.frame] * gain;
        out[2 * i + 1] += s[2 * v.frame + 1] * gain;
      } else {
        const float m = s[v.frame] * gain;
        out[2 * i] += m;
        out[2 * i + 1] += m;
      }
      ++v.frame;
    }
    // Lands exactly on the target, dropping rounding error.
    v.gain = v.target;
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.frame >= v.clip->frames(); });
  for (float* p = out; p < out + size_t(frames) * 2; ++p) *p = std::clamp(*p, -1.0f, 1.0f);
}

}  // namespace mh
