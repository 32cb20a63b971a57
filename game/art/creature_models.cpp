/*
 * Turns the table of proportions into registered creatures and builds the lion's wearable hats as
 * scene objects. Registration runs a fresh Builder for each kind through body, clips and skins,
 * then moves its look and model into two global registries. The hats rely on the HatMount bone
 * that the lion's head build adds, so they belong on an object showing the lion's model.
 */
#include "game/art/creature_models.h"

#include "engine/anim/model.h"
#include "engine/core/world.h"
#include "engine/render/bone_attachment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_look.h"
#include "game/art/creature_body.h"

namespace mh::art {

// Triangles a creature's smooth surfaces may take between them.
constexpr size_t kTriangleBudget = 7000;

const std::vector<std::string>& creatureModelNames() {
  // Built on the first call from the same proportions that registration walks, so the names come
  // in the same order, the lion first. Callers share this one list by reference.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Proportions& p : allProportions()) out.push_back(p.name);
    return out;
  }();
  return names;
}

const std::vector<std::string>& creatureClipNames() {
  // Written out by hand rather than read from what buildClips makes, so a change to the clips
  // there has to be repeated here.
  static const std::vector<std::string> names = {"idle",    "Walk",    "Run",  "WalkBack", "JumpAnim", "Attack1",
                                                 "Attack2", "Howling", "Hurt", "Dead",     "Trot"};
  return names;
}

void registerCreatureModels() {
  for (const Proportions& p : allProportions()) {
    Builder b(p);
    buildBody(b, p);
    buildClips(b, p);
    // Has to follow buildBody, which describes the surfaces, and come before the moves below,
    // which take the look and model out of the builder.
    b.finishSkins(kTriangleBudget);
    ModelLooks::global().add(std::move(b.look()));
    ModelRegistry::global().add(std::move(b.model()));
  }
}

std::vector<SceneObject*> makeLionHats(World& world, SceneObject& model) {
  // The shop's hats (tools/content/kit/lion.py), piece for piece, lifted and scaled as there.
  struct HatPart {
    MeshShape shape;
    Vec3 offset, size;
    Color color;
    Vec3 euler{0};
  };
  constexpr float kLift = 0.0f, kScale = 1.2f;
  const Color red{0.8f, 0.1f, 0.1f, 1}, black{0.08f, 0.08f, 0.08f, 1}, gold{0.95f, 0.75f, 0.15f, 1},
      green{0.15f, 0.5f, 0.2f, 1}, blue{0.15f, 0.3f, 0.75f, 1}, white{0.95f, 0.95f, 0.95f, 1},
      brown{0.5f, 0.33f, 0.17f, 1}, steel{0.62f, 0.64f, 0.68f, 1}, darkSteel{0.45f, 0.46f, 0.5f, 1},
      horn{0.93f, 0.88f, 0.74f, 1};
  // An entry without parts still becomes an object, so NoHat holds index 0 and the returned vector
  // matches this table's order.
  const std::vector<std::pair<std::string, std::vector<HatPart>>> hats = {
      {"NoHat", {}},
      {"Cap",
       {{MeshShape::Sphere, {0, 0.02f, 0}, {0.3f, 0.18f, 0.3f}, red},
        {MeshShape::Box, {0, 0, 0.16f}, {0.22f, 0.02f, 0.16f}, red}}},
      {"TopHat",
       {{MeshShape::Cylinder, {0, 0, 0}, {0.4f, 0.02f, 0.4f}, black},
        {MeshShape::Cylinder, {0, 0.15f, 0}, {0.25f, 0.3f, 0.25f}, black}}},
      {"Crown",
       {{MeshShape::Cylinder, {0, 0.07f, 0}, {0.28f, 0.14f, 0.28f}, gold},
        {MeshShape::Cone, {0, 0.18f, 0.1f}, {0.07f, 0.1f, 0.07f}, gold}}},
      {"Party",
       {{MeshShape::Cone, {0, 0.17f, 0}, {0.22f, 0.36f, 0.22f}, blue},
        {MeshShape::Sphere, {0, 0.37f, 0}, Vec3(0.07f), white}}},
      {"Cowboy",
       {{MeshShape::Cylinder, {0, 0, 0}, {0.5f, 0.02f, 0.5f}, brown},
        {MeshShape::Sphere, {0, 0.06f, 0}, {0.26f, 0.2f, 0.3f}, brown}}},
      {"Beanie",
       {{MeshShape::Sphere, {0, 0.03f, 0}, {0.32f, 0.24f, 0.32f}, green},
        {MeshShape::Sphere, {0, 0.16f, 0}, Vec3(0.09f), white}}},
      {"Viking",
       {{MeshShape::Sphere, {0, 0.04f, 0}, {0.34f, 0.28f, 0.34f}, steel},
        {MeshShape::Cylinder, {0, 0, 0}, {0.36f, 0.05f, 0.36f}, darkSteel},
        {MeshShape::Cone, {0.2f, 0.14f, 0}, {0.07f, 0.24f, 0.07f}, horn, {0, 0, -50}},
        {MeshShape::Cone, {-0.2f, 0.14f, 0}, {0.07f, 0.24f, 0.07f}, horn, {0, 0, 50}}}},
  };
  std::vector<SceneObject*> out;
  for (const auto& [name, parts] : hats) {
    SceneObject& hat = world.create(name, &model);
    hat.add<BoneAttachment>().bone = "HatMount";
    for (size_t i = 0; i < parts.size(); ++i) {
      const HatPart& part = parts[i];
      SceneObject& piece = world.create("Part" + std::to_string(i), &hat);
      // Offset and size take the same factor so the pieces keep fitting together: the top hat's
      // upper cylinder, 0.15 up and 0.3 tall, goes to 0.18 and 0.36.
      piece.transform().setLocalPosition(part.offset * kScale + Vec3(0, kLift, 0));
      piece.transform().setLocalScale(part.size * kScale);
      piece.transform().setLocalEulerAngles(part.euler);
      auto& r = piece.add<MeshRenderer>();
      r.shape = part.shape;
      r.color = part.color;
    }
    hat.setActive(false);
    out.push_back(&hat);
  }
  return out;
}

}  // namespace mh::art
