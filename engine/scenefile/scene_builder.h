#pragma once
// Scenes built in code as readily as from files, mostly for tests:
//
//   SceneBuilder b(world);
//   b.object("HUD/EnemyBar").tag("Enemy").add<HealthBar>().max = 10;
//   b.object("Hero").add("Follower", R"({"target": "HUD/EnemyBar"})");
//   ASSERT_TRUE(b.finish(&error)) << error;
//
// Like a loaded file, nothing wakes (no onCreated/onEnabled) until finish(), and a finish that
// fails leaves nothing behind.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/scenefile/json_value.h"

namespace mh {

class SceneBuilder {
 public:
  explicit SceneBuilder(World& world);
  ~SceneBuilder();  // finishes, if finish() was not called
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  class Object {
   public:
    Object& tag(std::string tag);
    Object& active(bool on);
    Object& at(Vec3 position, Vec3 eulerDegrees = Vec3(0));
    Object& scale(Vec3 scale);
    template <class T, class... Args>
    T& add(Args&&... args) {
      return object_->add<T>(std::forward<Args>(args)...);
    }
    // A registered component by type name, with fields written as in a scene file; object paths
    // in them are resolved at finish(), from the world's roots.
    Object& add(std::string_view type, std::string_view fieldsJson = "{}");
    SceneObject& get() const { return *object_; }
    operator SceneObject&() const { return *object_; }  // NOLINT: it is the object

   private:
    friend class SceneBuilder;
    Object(SceneBuilder& builder, SceneObject& object) : builder_(&builder), object_(&object) {}
    SceneBuilder* builder_;
    SceneObject* object_;
  };

  // The object at `path`, made (with any missing parents) on first use.
  Object& object(std::string_view path);

  // Sets the fields given as JSON and wakes everything. False (with `error`) when a type, field or
  // value does not fit; then every object of this builder is gone.
  bool finish(std::string* error = nullptr);

 private:
  struct PendingFields {
    Component* component;
    std::string path;  // of its object
    Json fields;
  };
  World& world_;
  std::unique_ptr<World::Build> build_;
  std::deque<Object> objects_;
  std::map<std::string, Object*, std::less<>> byPath_;
  std::deque<PendingFields> pending_;
  std::string firstError_;
};

// Builds the scene file text `json` into the world alongside what is already there. Templates are
// read from `contentDir` when one is given. On failure nothing is left behind.
bool loadSceneFromString(World& world, std::string_view json, std::string* error = nullptr,
                         const std::filesystem::path& contentDir = {});
// A scene builder for World::scenes().add() that builds the scene file text `json`.
SceneRegistry::Builder sceneFromText(std::string json, std::filesystem::path contentDir = {});

}  // namespace mh
