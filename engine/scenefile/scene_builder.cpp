/*
 * Builds scenes from calls in code or from scene text held in a string. SceneBuilder makes objects
 * and components at once inside a World::Build, but keeps JSON fields aside until finish(), when
 * the objects their paths name have been made. The first mistake is remembered while chained calls
 * go on; finish() then reports it and discards the build. The two functions at the end hand their
 * text to SceneFiles instead.
 */
#include "engine/scenefile/scene_builder.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/scenefile/content_path.h"
#include "engine/scenefile/scene_files.h"

namespace mh {
namespace {

// Looks paths up in the world and not in the builder's own byPath_.
class WorldPaths : public ValueReader {
 public:
  explicit WorldPaths(World& world) : world_(world) {}
  SceneObject* object(std::string_view path, std::string& error) override {
    SceneObject* o = world_.findPath(path);
    if (!o) error = "no object at \"" + std::string(path) + "\"";
    return o;
  }
  std::string checkTemplate(std::string_view path) override { return checkContentPath(path); }

 private:
  World& world_;
};

constexpr const char* kLabel = "(built in code)";

}  // namespace

SceneBuilder::SceneBuilder(World& world) : world_(world), build_(std::make_unique<World::Build>(world)) {}

// finish() empties build_, so this acts only when it was not called. With no caller left to tell,
// the error goes to the log.
SceneBuilder::~SceneBuilder() {
  std::string error;
  if (build_ && !finish(&error)) Log::line("SceneBuilder: " + error);
}

SceneBuilder::Object& SceneBuilder::Object::tag(std::string tag) {
  object_->tag = std::move(tag);
  return *this;
}

SceneBuilder::Object& SceneBuilder::Object::active(bool on) {
  object_->setActive(on);
  return *this;
}

SceneBuilder::Object& SceneBuilder::Object::at(Vec3 position, Vec3 eulerDegrees) {
  object_->transform().setLocalPosition(position);
  object_->transform().setLocalEulerAngles(eulerDegrees);
  return *this;
}

SceneBuilder::Object& SceneBuilder::Object::scale(Vec3 scale) {
  object_->transform().setLocalScale(scale);
  return *this;
}

// A mistake adds no component but still returns the object, so the chain goes on; finish() reports
// the first one noted.
SceneBuilder::Object& SceneBuilder::Object::add(std::string_view typeName, std::string_view fieldsJson) {
  SceneBuilder& b = *builder_;
  const std::string where = std::string(kLabel) + ": " + object_->path() + ": ";
  const TypeInfo* type = TypeRegistry::global().find(typeName);
  if (!type) {
    if (b.firstError_.empty()) b.firstError_ = where + "unknown component type \"" + std::string(typeName) + "\"";
    return *this;
  }
  Json fields;
  std::string error;
  if (!parseJson(fieldsJson, where + type->name, fields, error) || !fields.is_object()) {
    if (b.firstError_.empty())
      b.firstError_ = error.empty() ? where + type->name + ": fields must be an object" : error;
    return *this;
  }
  // The component is made now but its fields wait, since a path in them may name an object that a
  // later object() call makes.
  Component& c = object_->add(type->create());
  b.pending_.push_back({&c, object_->path(), std::move(fields)});
  return *this;
}

// "HUD/EnemyBar" first asks for "HUD", making it if need be, then creates "EnemyBar" under it.
// Only paths made through this builder are found again here.
SceneBuilder::Object& SceneBuilder::object(std::string_view path) {
  if (auto it = byPath_.find(path); it != byPath_.end()) return *it->second;
  const size_t slash = path.rfind('/');
  SceneObject* parent = slash == std::string_view::npos ? nullptr : &object(path.substr(0, slash)).get();
  SceneObject& o = world_.create(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), parent);
  // A deque keeps its elements in place on push_back(), which the pointers in byPath_ and the
  // references handed out rely on.
  objects_.push_back(Object(*this, o));
  byPath_.emplace(std::string(path), &objects_.back());
  return objects_.back();
}

bool SceneBuilder::finish(std::string* error) {
  if (!build_) return true;
  std::string why = firstError_;
  WorldPaths reader(world_);
  for (const PendingFields& p : pending_) {
    // Also skips the fields altogether when add() has already noted an error.
    if (!why.empty()) break;
    const TypeInfo* type = TypeRegistry::global().of(*p.component);
    for (auto& [name, json] : p.fields.items()) {
      const FieldInfo* f = type->field(name);
      Value value;
      std::string fieldWhy = f ? readValue(json, *f->type, reader, value) : "no such field";
      if (fieldWhy.empty()) fieldWhy = f->set(type->self(*p.component), value);
      if (!fieldWhy.empty()) {
        why = std::string(kLabel) + ": " + p.path + ": " + type->name + "." + name + ": " + fieldWhy;
        break;
      }
    }
  }
  // Has to come before the reset, which would otherwise wake objects whose fields are only partly
  // set.
  if (!why.empty()) build_->discard();
  build_.reset();  // wakes the objects, unless discarded
  if (error) *error = why;
  return why.empty();
}

bool loadSceneFromString(World& world, std::string_view json, std::string* error,
                         const std::filesystem::path& contentDir) {
  SceneFiles files(contentDir);
  std::string why;
  // Declared last and so closed first, while `files` still exists.
  World::Build build(world);
  if (files.buildSceneText(world, json, "(scene text)", why)) return true;
  build.discard();
  if (error) *error = why;
  return false;
}

SceneRegistry::Builder sceneFromText(std::string json, std::filesystem::path contentDir) {
  // Shared, so copies of the returned function use one template cache. Unlike
  // loadSceneFromString(), the function opens no World::Build of its own.
  auto files = std::make_shared<SceneFiles>(std::move(contentDir));
  return [files, json = std::move(json)](World& world, std::string& error) {
    return files->buildSceneText(world, json, "(scene text)", error);
  };
}

}  // namespace mh
