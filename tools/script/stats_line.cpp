#include "tools/script/stats_line.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/render/gpu_stats.h"
#include "engine/render/textures.h"

namespace mh::script {

std::string statsLine(World& world) {
  size_t textures = 0, clips = 0;
  if (auto* t = world.findSystem<Textures>()) textures = t->names().size();
  if (auto* a = world.findSystem<Audio>()) clips = a->clips().names().size();
  std::string line = "stats objects " + std::to_string(world.objects().size()) + " textures " +
                     std::to_string(textures) + " clips " + std::to_string(clips);
  if (auto* gpu = world.findSystem<GpuStats>())
    line += " gl_textures " + std::to_string(gpu->textures) + " gl_buffers " + std::to_string(gpu->buffers);
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  // What the allocator has handed out and not had back, beside what the process holds: a heap that
  // stays flat under a resident size that grows is the allocator keeping freed pages, not a leak.
  const struct mallinfo2 heap = mallinfo2();
  return line + " heap_kb " + std::to_string((heap.uordblks + heap.hblkhd) / 1024) + " rss_kb " +
         std::to_string(resident * (sysconf(_SC_PAGESIZE) / 1024));
}

}  // namespace mh::script
