#pragma once
// A mesh bent by a skeleton: its rest-pose vertices with up to four weighted bones each, posed on
// the CPU (a few thousand vertices per creature) into a mesh in the model's own space.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/implicit_surface.h"
#include "engine/render/mesh.h"

namespace mh {

struct SkinnedMesh {
  MeshData rest;                  // in model space, at the skeleton's rest pose
  std::vector<SkinWeights> skin;  // by vertex
  std::vector<Mat4> inverseBind;  // by bone: model space to the bone's rest space
};

// `rest` posed by `bones` (each bone's model-space matrix, by index) into `out`, whose indices
// and texture coordinates are copied only when its shape differs.
void skinMesh(const SkinnedMesh& mesh, const std::vector<Mat4>& bones, MeshData& out);

}  // namespace mh
