#pragma once
// What a creature is made of: its proportions (one recipe per kind), the skeleton every four-legged
// creature shares, and the builder that turns a recipe into a model (skeleton and clips) and a look
// (smooth skinned surfaces plus a few rigid details: eyes, nose, hooves, antlers).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/model.h"
#include "engine/render/implicit_surface.h"
#include "engine/render/model_look.h"
#include "game/art/skin_regions.h"

namespace mh::art {

enum class Crown { None, Mane, Ridge, Antlers, Horns, Tusks, LongEars };

struct Proportions {
  std::string name;
  float legLength = 0.6f, legRadius = 0.08f;
  float bodyLength = 1.2f, bodyHeight = 0.5f, bodyWidth = 0.45f;
  float neckLength = 0.35f, neckRise = 0.7f;  // how much of the neck climbs rather than reaches forward
  float neckWidth = 0.5f;                     // of the body's height, where it leaves the shoulders
  float headSize = 0.35f, snout = 0.2f;
  float tailLength = 0.5f, tailRadius = 0.05f;
  float earSize = 0.1f;
  float hump = 0;    // a rise over the shoulders, of the body's height
  bool paws = true;  // soft paws, else hooves
  Crown crown = Crown::None;
  bool clothes = false;  // the lion's shirt and pants
  // The ground speeds the game moves it at, in units a second, which the gaits' strides match.
  float walkSpeed = 2, runSpeed = 4, backSpeed = 1;
  MaterialDefault coat, accent;
  MaterialDefault extra;  // mane or ridge, when the crown needs its own colour
};

std::vector<Proportions> allProportions();

// Where the shared skeleton puts things, from the proportions alone.
struct Frame {
  explicit Frame(const Proportions& p);
  float shoulder;     // the body bone's height above the ground
  float legTop;       // the leg bones below the body bone
  float legX, legZ;   // the legs' sideways and lengthways offsets from the body bone
  float thigh, shin;  // upper and lower leg lengths
  float foot;         // from the ankle to the ground
  Vec3 neckTip;       // the head bone from the neck bone
};

class Builder {
 public:
  explicit Builder(const Proportions& p);

  int bone(const std::string& name, const std::string& parent, Vec3 position);
  // The bone's rest position in model space (rest rotations are all identity).
  Vec3 at(const std::string& bone) const;
  int index(const std::string& bone) const { return model_.skeleton.find(bone); }

  // A rigid part `extent` across at `offset` from the bone.
  void part(const std::string& bone, MeshShape shape, Vec3 offset, Vec3 extent, const std::string& material,
            Vec3 euler = Vec3(0));
  void material(MaterialDefault m);

  // The smooth surface drawn with `material`; primitives are given in model space at rest. A
  // "Material/part" name is a surface of its own in that material, meshed apart (a jaw that opens).
  ImplicitSurface& surface(const std::string& material) { return surfaces_[material].field; }
  void capsule(const std::string& material, const std::string& bone, Vec3 a, Vec3 b, float ra, float rb,
               float blend = 0.06f, float roughness = 0);
  void ellipsoid(const std::string& material, const std::string& bone, Vec3 centre, Vec3 radii, float blend = 0.06f,
                 Vec3 euler = Vec3(0), float roughness = 0);
  // How a surface is meshed: its grid, its share of the creature's triangles, and its texture
  // coordinates (by default the coat's, round the body). The coat takes most of the budget unless
  // told otherwise; manes, horns and the like share the rest.
  struct Meshing {
    float cell = 0.02f;
    float share = 1.0f / 8;
    std::function<Vec2(Vec3 position, Vec3 normal)> uv;
    bool slim = false;  // far away it keeps its grid: a coarser one would lose it
  };
  void meshing(const std::string& material, Meshing m) { surfaces_[material].meshing = std::move(m); }
  // Where `inside` is positive, the `from` surface's skin is drawn with material `to` instead (the
  // lion's shirt and pants are regions of its body), cut cleanly along the boundary.
  void region(const std::string& from, const std::string& to, RegionFn inside);

  // A clip in which each bone with a motion moves on top of its rest pose; the motion gets the
  // clip's phase (0..1).
  struct Motion {
    Vec3 move{0};
    Vec3 euler{0};  // degrees
  };
  using MotionFn = std::function<Motion(float phase)>;
  void clip(const std::string& name, float length, WrapMode wrap, const std::map<std::string, MotionFn>& motions);

  // The look's skins, made when first drawn: every surface polygonised and skinned.
  void finishSkins(size_t triangleBudget);

  Model& model() { return model_; }
  ModelLook& look() { return look_; }
  const Proportions& proportions() const { return proportions_; }

 private:
  struct Region {
    std::string from, to;
    RegionFn inside;
  };
  struct Surface {
    ImplicitSurface field;
    Meshing meshing;
  };
  Proportions proportions_;
  Model model_;
  ModelLook look_;
  std::map<std::string, Surface> surfaces_;
  std::vector<Region> regions_;
};

// The skeleton, surfaces and details of a recipe.
void buildBody(Builder& b, const Proportions& p);
// The lion's face, mane and hat mount (in place of the plain head and crown).
void buildLionHead(Builder& b, const Proportions& p);
// Every clip the components play, for a recipe.
void buildClips(Builder& b, const Proportions& p);
// Texture coordinates on a creature: along the body and round it from the back (v = 0) to the
// belly (v = 1), so coats shade from a darker back to a lighter belly.
Vec2 coatUv(Vec3 position, Vec3 normal, const Frame& frame);

}  // namespace mh::art
