#pragma once
// A node of a scene: name, tag, active flag, transform, children and components. The world owns
// every scene object; everything else refers to them through Handle<SceneObject>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/core/value.h"

namespace mh {

class World;

class SceneObject : public Tracked {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  std::string name;
  std::string tag = "Untagged";

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Own flag, and whether this object and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  // Reparents; with keepWorld the world position and rotation stay as they are.
  void setParent(SceneObject* parent, bool keepWorld = true);
  SceneObject* root();
  // Descendant by relative path ("Panel/Label"), active or not.
  SceneObject* child(std::string_view path) const;
  // Names from the root down, joined by '/'.
  std::string path() const;
  bool isDescendantOf(const SceneObject& ancestor) const;

  // Components, in the order they were added.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*made).frameHooks_ = frameHooksOf<T>();
    return static_cast<T&>(add(std::move(made)));
  }
  Component& add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // First component of type T (or derived from it) on this object.
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (!c->removing_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->removing_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // First T on this object or its descendants, depth first; inactive ones only when asked.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = get<T>()) return t;
    for (SceneObject* c : children_)
      if (T* t = c->getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  // First T on this object or its parents.
  template <class T>
  T* getInParents() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }

  // Named message to every component of this object: each whose type declares an operation of that
  // name gets it. Returns whether any did; nobody receiving is not an error.
  bool send(std::string_view message, const Value& arg = {});

  // Keeps this object's whole hierarchy alive when another scene is loaded.
  void keepAcrossLoads() { root()->keptAcrossLoads_ = true; }
  bool keptAcrossLoads() const;

  // True once removal has been asked for; the object goes at the end of the frame.
  bool removing() const { return removing_; }

 private:
  friend class World;
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->removing_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (SceneObject* c : children_) c->collect<T>(out, includeInactive);
  }
  void updateActiveInHierarchy();

  World* world_;
  Transform transform_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keptAcrossLoads_ = false;
  bool removing_ = false;
  int batch_ = 0;  // the build batch that made it, 0 when none is pending
};

}  // namespace mh
