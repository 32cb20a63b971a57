/*
 * Turns live objects into JSON by walking down the tree: a scene saves its roots, and an object
 * saves its components and then its children recursively. One path function is handed down the
 * whole walk, so references are named alike at each depth. Object settings equal to their defaults
 * are left out.
 */
#include "engine/scenefile/scene_saver.h"

namespace mh {
namespace {

Json vec3(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

Json saveComponent(const Component& component, const PathOf& pathOf) {
  const TypeInfo* type = TypeRegistry::global().of(component);
  if (!type) return nullptr;
  Json out = Json::object();
  out["type"] = type->name;
  if (!component.isEnabled()) out["enabled"] = false;
  Json fields = Json::object();
  void* self = type->self(const_cast<Component&>(component));
  for (const FieldInfo& f : type->fields) fields[f.name] = writeValue(f.get(self), *f.type, pathOf);
  // Written even when empty, unlike "enabled", which appears only when false.
  out["fields"] = std::move(fields);
  return out;
}

Json saveObject(const SceneObject& object, const PathOf& pathOf) {
  Json out = Json::object();
  out["name"] = object.name;
  // An active, untagged object at its parent's origin, unrotated, at unit scale and with no
  // components or children, comes out as just its name.
  if (object.tag != "Untagged") out["tag"] = object.tag;
  if (!object.activeSelf()) out["active"] = false;
  const Transform& t = object.transform();
  if (t.localPosition() != Vec3(0)) out["position"] = vec3(t.localPosition());
  if (t.localRotation() != Quat(1, 0, 0, 0)) out["rotation"] = vec3(t.localEulerAngles());
  if (t.localScale() != Vec3(1)) out["scale"] = vec3(t.localScale());
  // Components of unregistered types have nothing a file could hold; they are left out.
  Json components = Json::array();
  for (auto& c : object.components())
    if (Json saved = saveComponent(*c, pathOf); !saved.is_null()) components.push_back(std::move(saved));
  if (!components.empty()) out["components"] = std::move(components);
  Json children = Json::array();
  // A child that is being removed would otherwise come back when the saved file is loaded.
  for (const SceneObject* c : object.children())
    if (!c->removing()) children.push_back(saveObject(*c, pathOf));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

Json saveScene(const World& world) {
  Json objects = Json::array();
  const PathOf fullPath = [](const SceneObject& o) { return o.path(); };
  for (SceneObject* root : world.roots()) objects.push_back(saveObject(*root, fullPath));
  Json out = Json::object();
  out["objects"] = std::move(objects);
  return out;
}

}  // namespace mh
