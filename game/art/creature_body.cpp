#include "game/art/creature_body.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace mh::art {

Frame::Frame(const Proportions& p) {
  shoulder = p.legLength + p.bodyHeight * 0.5f;
  legTop = -p.bodyHeight * 0.22f;
  legX = p.bodyWidth * 0.3f;
  legZ = p.bodyLength * 0.36f;
  const float span = shoulder + legTop;  // from a leg bone to the ground
  // The joints reach a little further than the stance needs, so a standing leg is bent a little
  // and a striding one can reach forward and back (at rest, unposed, the legs hang straight).
  thigh = span * 0.5f;
  shin = span * 0.47f;
  foot = span * 0.1f;
  neckTip = {0, p.neckLength * p.neckRise, p.neckLength * (1 - p.neckRise * 0.5f)};
}

Vec2 coatUv(Vec3 position, Vec3 normal, const Frame& frame) {
  // Round the body the coat runs from back to belly; down the legs it runs along them, so stripes
  // ring a leg and band the flank.
  const float bodyBottom = frame.shoulder + frame.legTop;
  const float t = std::clamp((position.y - (bodyBottom - 0.12f)) / 0.24f, 0.0f, 1.0f);
  const float along = position.z * t + position.y * (1 - t);
  const float round = std::acos(std::clamp(normal.y, -1.0f, 1.0f)) / 3.14159265f;
  // Round a leg: from its front (0.5) to either side (0.8), mirrored so there is no seam.
  const float aroundLeg = 0.5f + 0.3f * std::abs(normal.x);
  return {along / 0.9f, round * t + aroundLeg * (1 - t)};
}

Builder::Builder(const Proportions& p) : proportions_(p) {
  model_.name = look_.name = p.name;
  meshing(p.coat.name, {.cell = 0.025f, .share = 0.75f, .uv = {}});
}

int Builder::bone(const std::string& name, const std::string& parent, Vec3 position) {
  return model_.skeleton.addBone(name, parent, {position, Quat(1, 0, 0, 0)});
}

Vec3 Builder::at(const std::string& name) const {
  Vec3 p(0);
  for (int i = model_.skeleton.find(name); i >= 0; i = model_.skeleton.bones()[size_t(i)].parent)
    p += model_.skeleton.bones()[size_t(i)].rest.position;
  return p;
}

void Builder::part(const std::string& bone, MeshShape shape, Vec3 offset, Vec3 extent, const std::string& material,
                   Vec3 euler) {
  Vec3 size = extent;
  if (shape == MeshShape::Capsule) size.x /= 0.5f, size.z /= 0.5f;  // the unit capsule is half a unit wide
  look_.parts.push_back({index(bone), shape, offset, quatFromEuler(euler), size, material});
}

void Builder::material(MaterialDefault m) {
  for (auto& known : look_.materials)
    if (known.name == m.name) return;
  look_.materials.push_back(std::move(m));
}

void Builder::capsule(const std::string& material, const std::string& bone, Vec3 a, Vec3 b, float ra, float rb,
                      float blend, float roughness) {
  SurfacePrimitive s;
  s.a = a, s.b = b, s.radiusA = ra, s.radiusB = rb, s.blend = blend, s.roughness = roughness;
  s.bone = index(bone);
  surface(material).add(s);
}

void Builder::ellipsoid(const std::string& material, const std::string& bone, Vec3 centre, Vec3 radii, float blend,
                        Vec3 euler, float roughness) {
  SurfacePrimitive s;
  s.kind = SurfacePrimitive::Kind::Ellipsoid;
  s.a = centre, s.radii = radii, s.blend = blend, s.rotation = quatFromEuler(euler), s.roughness = roughness;
  s.bone = index(bone);
  surface(material).add(s);
}

void Builder::region(const std::string& from, const std::string& to, RegionFn inside) {
  regions_.push_back({from, to, std::move(inside)});
}

void Builder::clip(const std::string& name, float length, WrapMode wrap,
                   const std::map<std::string, MotionFn>& motions) {
  Clip& c = model_.addClip(name, length, wrap);
  for (const Bone& b : model_.skeleton.bones()) {
    auto it = motions.find(b.name);
    const BoneTransform rest = b.rest;
    const int index = model_.skeleton.find(b.name);
    if (it == motions.end()) {
      c.animate(index, [rest](float) { return rest; });
      continue;
    }
    MotionFn fn = it->second;
    c.animate(index, [rest, fn, length](float t) {
      const Motion m = fn(t / length);
      return BoneTransform{rest.position + m.move, rest.rotation * quatFromEuler(m.euler)};
    });
  }
}

namespace {

// A polygonised surface as one skin per material: the surface's own and its regions'.
std::vector<ModelSkin> skinsOf(const SurfaceMesh& s, const std::vector<std::string>& materials,
                               const std::vector<RegionFn>& regions, const std::vector<Mat4>& inverseBind) {
  std::vector<SurfaceMesh> pieces = cutRegions(s, regions);
  std::vector<ModelSkin> out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].mesh.indices.empty()) continue;
    SkinnedMesh m;
    m.rest = std::move(pieces[i].mesh);
    m.skin = std::move(pieces[i].skin);
    m.inverseBind = inverseBind;
    out.push_back({std::make_shared<const SkinnedMesh>(std::move(m)), materials[i], nullptr});
  }
  return out;
}

}  // namespace

void Builder::finishSkins(size_t triangleBudget) {
  std::vector<Mat4> inverseBind;
  for (const Bone& b : model_.skeleton.bones()) inverseBind.push_back(glm::translate(Mat4(1), -at(b.name)));
  const Frame frame(proportions_);
  auto surfaces = surfaces_;
  auto regions = regions_;
  look_.skins = std::make_shared<LazySkins>([surfaces, regions, inverseBind, frame, triangleBudget] {
    std::vector<ModelSkin> out;
    for (const auto& [material, surface] : surfaces) {
      const Meshing& meshing = surface.meshing;
      SurfaceOptions o;
      o.cell = meshing.cell;
      o.maxTriangles = size_t(float(triangleBudget) * meshing.share);
      o.uv = meshing.uv ? meshing.uv : [&frame](Vec3 p, Vec3 n) { return coatUv(p, n, frame); };
      std::vector<std::string> materials{material.substr(0, material.find('/'))};
      std::vector<RegionFn> mine;
      for (const Region& r : regions)
        if (r.from == material) materials.push_back(r.to), mine.push_back(r.inside);
      std::vector<ModelSkin> near = skinsOf(surface.field.polygonise(o), materials, mine, inverseBind);
      // Far away a fifth of the triangles reads the same, except on a slim part a coarser grid loses.
      if (!meshing.slim) o.maxTriangles /= 5;
      std::vector<ModelSkin> far = skinsOf(surface.field.polygonise(o), materials, mine, inverseBind);
      for (ModelSkin& s : near) {
        for (ModelSkin& f : far)
          if (f.material == s.material) s.far = f.mesh;
        out.push_back(std::move(s));
      }
    }
    return out;
  });
}

}  // namespace mh::art
