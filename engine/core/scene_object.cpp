/*
 * Keeps the object tree, each object's active state and its components. An object is active in the
 * hierarchy when its own flag and its parent's hierarchy state are both set; setActive and
 * setParent pass changes down through updateActiveInHierarchy, which tells the world to wake or
 * sleep each object affected. Components join through add, and send offers them a message by
 * operation name, using the reflection registry.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/world.h"

namespace mh {

SceneObject::SceneObject(World& world, std::string n) : name(std::move(n)), world_(&world), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  updateActiveInHierarchy();
}

void SceneObject::updateActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on this object only through activeInHierarchy_, so when it has not changed the
  // whole subtree can be skipped. Switching on a child of an inactive parent therefore ends here,
  // with only activeSelf_ changed.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now)
    world_->wake(*this);
  else
    world_->sleep(*this);
  for (SceneObject* c : children_) c->updateActiveInHierarchy();
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  // isDescendantOf does not count the object itself, so being its own parent is ruled out
  // separately.
  if (parent == parent_ || parent == this) return;
  if (parent && parent->isDescendantOf(*this)) return;  // would make a cycle
  // Read while the old parent still applies; after parent_ changes, the world pose could no longer
  // be recovered for keepWorld. Scale is not restored.
  const Vec3 pos = transform_.position();
  const Quat rot = transform_.rotation();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  Transform::hierarchyChanged();
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) transform_.setPositionAndRotation(pos, rot);
  // Comes last, when the new parent is in place: an active object moved under an inactive one goes
  // to sleep here.
  updateActiveInHierarchy();
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// Only the root's flag counts; one set on an object further down has no effect while it has a
// parent.
bool SceneObject::keptAcrossLoads() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->keptAcrossLoads_;
}

SceneObject* SceneObject::child(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    // Takes the first match and never goes back: with two children named "a", "a/b" is sought only
    // under the first. An empty path returns this object, and a trailing slash is ignored.
    for (SceneObject* c : at->children_)
      if (!c->removing_ && c->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

Component& SceneObject::add(std::unique_ptr<Component> component) {
  // Refers to the component itself, so it outlives the move and any regrowth of components_ during
  // the callbacks.
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  world_->registerComponent(c);
  // Otherwise the component is only stored and registered, with created_ left as it is and neither
  // callback run here.
  if (activeInHierarchy_ && batch_ == 0 && !removing_) {
    c.created_ = true;
    c.onCreated();
    // activeInHierarchy_ is tested again because onCreated may have switched the object off.
    if (c.enabled_ && activeInHierarchy_) c.onEnabled();
  }
  return c;
}

bool SceneObject::send(std::string_view message, const Value& arg) {
  if (removing_) return false;
  bool received = false;
  // Receivers may add components; walk the ones present when the message was sent.
  std::vector<Component*> targets;
  for (auto& c : components_) targets.push_back(c.get());
  for (Component* c : targets) {
    // Unlike invoke, which stops at the first component of a named type, this reaches each
    // component whose type has the operation. The result is true if at least one accepted the
    // argument.
    const TypeInfo* type = TypeRegistry::global().of(*c);
    const OpInfo* op = type ? type->op(message) : nullptr;
    if (!op) continue;
    // An operation without a parameter ignores the argument.
    if (op->call(type->self(*c), op->arg == Value::Kind::None ? Value{} : arg))
      received = true;
    else
      Log::line("Message " + std::string(message) + " to " + path() + ": " + type->name + " cannot take " +
                arg.describe());
  }
  return received;
}

}  // namespace mh
