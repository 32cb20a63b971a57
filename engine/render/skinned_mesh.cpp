#include "engine/render/skinned_mesh.h"

namespace mh {

void skinMesh(const SkinnedMesh& mesh, const std::vector<Mat4>& bones, MeshData& out) {
  const size_t count = mesh.rest.vertices.size();
  if (out.vertices.size() != count || out.indices.size() != mesh.rest.indices.size()) {
    out.vertices = mesh.rest.vertices;
    out.indices = mesh.rest.indices;
  }
  // Each bone's move away from its rest place, once per bone rather than per vertex.
  std::vector<Mat4> moves(mesh.inverseBind.size(), Mat4(1));
  for (size_t b = 0; b < moves.size() && b < bones.size(); ++b) moves[b] = bones[b] * mesh.inverseBind[b];
  for (size_t i = 0; i < count; ++i) {
    const SkinWeights& w = mesh.skin[i];
    Mat4 m = moves[w.bones[0]] * w.weights[0];
    for (int k = 1; k < 4; ++k)
      if (w.weights[k] > 0) m += moves[w.bones[size_t(k)]] * w.weights[k];
    const MeshVertex& v = mesh.rest.vertices[i];
    out.vertices[i].position = Vec3(m * Vec4(v.position, 1));
    const Vec3 n = glm::mat3(m) * v.normal;  // the bones are not scaled, so no inverse transpose is needed
    const float l = glm::length(n);
    out.vertices[i].normal = l > 0 ? n / l : v.normal;
  }
}

}  // namespace mh
