#pragma once
// What a long run watches for leaks, as one line: the world's objects, textures and sound clips,
// the GL context's textures and buffers when a window counted them (see GpuStats), the bytes the
// allocator has handed out and the process's resident memory:
//   stats objects 476 textures 66 clips 17 [gl_textures 70 gl_buffers 212] heap_kb 31020 rss_kb 57884
#include <string>

namespace mh {
class World;
}

namespace mh::script {

std::string statsLine(World& world);

}  // namespace mh::script
