/*
 * Builds scene objects from parsed descriptions in two passes that share one Builder. make() walks
 * each tree depth first, creates the objects with their components and records them in made_ and
 * byPath_. setFields() then reads each field's JSON, resolving object paths through those records,
 * and stores the result in the component. Every make() call has to come before setFields(),
 * because a field may name an object that is described later.
 */
#include "engine/scenefile/desc_builder.h"

#include <unordered_map>

#include "engine/core/scene_object.h"

namespace mh {
namespace {

struct Made {
  SceneObject* object;
  // Points into the caller's descriptions, which must outlive the Builder.
  const ObjectDesc* desc;
  std::string path;  // from the scene roots, or from the copy's root (its name included)
  int parent;        // index in `made`, -1 for a root
  std::vector<Component*> components;
};

class Builder {
 public:
  Builder(World& world, const TemplateCheck& checkTemplate) : world_(world), checkTemplate_(checkTemplate) {}

  bool make(const ObjectDesc& desc, int parent, std::string& error) {
    const std::string path = parent < 0 ? desc.name : made_[size_t(parent)].path + "/" + desc.name;
    const std::string& label = desc.file ? desc.file->label : std::string("(built in code)");
    // Registers the index this object will get in made_; it stays right because nothing else is
    // pushed before the push_back below.
    if (!byPath_.emplace(path, made_.size()).second) {
      error = label + ": " + path + ": duplicate path: another object under the same parent has this name";
      return false;
    }
    SceneObject& o = world_.create(desc.name, parent < 0 ? nullptr : made_[size_t(parent)].object);
    o.tag = desc.tag;
    o.transform().setLocalPosition(desc.position);
    o.transform().setLocalEulerAngles(desc.rotation);
    o.transform().setLocalScale(desc.scale);
    o.setActive(desc.active);
    Made m{&o, &desc, path, parent, {}};
    m.components.reserve(desc.components.size());
    for (const ComponentDesc& c : desc.components) {
      Component& added = o.add(c.type->create());
      added.setEnabled(c.enabled);
      m.components.push_back(&added);
    }
    // The recursion may reallocate made_, so children are given this object's index and not a
    // reference to it.
    made_.push_back(std::move(m));
    const int self = int(made_.size()) - 1;
    for (const ObjectDesc& child : desc.children)
      if (!make(child, self, error)) return false;
    return true;
  }

  bool setFields(std::string& error) {
    for (size_t i = 0; i < made_.size(); ++i) {
      const Made& m = made_[i];
      for (size_t c = 0; c < m.components.size(); ++c) {
        const ComponentDesc& desc = m.desc->components[c];
        void* self = desc.type->self(*m.components[c]);
        for (const FieldDesc& f : desc.fields) {
          const FieldInfo* info = desc.type->field(f.name);
          Reader reader(*this, int(i), f.scopeUp);
          Value value;
          std::string why = readValue(*f.value, *info->type, reader, value);
          // set() runs only on a value that was read successfully, and may still refuse it with a
          // reason of its own.
          if (why.empty()) why = info->set(self, value);
          if (!why.empty()) {
            error = f.file->label + ": " + m.path + ": " + desc.type->name + "." + f.name + ": " + why;
            return false;
          }
        }
      }
    }
    return true;
  }

  SceneObject* first() const { return made_.empty() ? nullptr : made_.front().object; }

 private:
  // Resolves the paths of one field: from the scene roots, or from the template root the field's
  // file described.
  class Reader : public ValueReader {
   public:
    Reader(Builder& b, int at, int scopeUp) : b_(b), at_(at), scopeUp_(scopeUp) {}

    SceneObject* object(std::string_view path, std::string& error) override {
      if (!path.empty() && path.front() == '/') path.remove_prefix(1);
      std::string key(path);
      std::string below;
      // A negative scopeUp_ means paths start at the scene roots; otherwise it counts the parents
      // to climb from the field's object, stopping at a root. For an object at "Car/Body/Lamp"
      // with scopeUp_ 1 the scope is "Car/Body", so "Bulb" is looked up as "Car/Body/Bulb".
      if (scopeUp_ >= 0) {
        int scope = at_;
        for (int up = 0; up < scopeUp_ && b_.made_[size_t(scope)].parent >= 0; ++up)
          scope = b_.made_[size_t(scope)].parent;
        const Made& root = b_.made_[size_t(scope)];
        if (path == ".") return root.object;
        key = root.path + "/" + key;
        below = " below \"" + root.path + "\"";
      }
      // Finds only objects made by this Builder, so a copy cannot refer to objects that were
      // already in the world.
      auto it = b_.byPath_.find(key);
      if (it == b_.byPath_.end()) {
        error = "no object at \"" + std::string(path) + "\"" + below;
        return nullptr;
      }
      return b_.made_[it->second].object;
    }
    std::string checkTemplate(std::string_view path) override {
      return b_.checkTemplate_ ? b_.checkTemplate_(path) : std::string();
    }

   private:
    Builder& b_;
    int at_;
    int scopeUp_;
  };

  World& world_;
  // Held by reference, so the callable must outlive the Builder; an empty one accepts every
  // template name.
  const TemplateCheck& checkTemplate_;
  std::vector<Made> made_;
  std::unordered_map<std::string, size_t> byPath_;
};

}  // namespace

bool buildScene(World& world, const std::vector<ObjectDesc>& roots, const TemplateCheck& checkTemplate,
                std::string& error) {
  Builder b(world, checkTemplate);
  for (const ObjectDesc& root : roots)
    if (!b.make(root, -1, error)) return false;
  return b.setFields(error);
}

SceneObject* buildCopy(World& world, const ObjectDesc& root, const TemplateCheck& checkTemplate, std::string& error) {
  Builder b(world, checkTemplate);
  if (!b.make(root, -1, error) || !b.setFields(error)) return nullptr;
  return b.first();
}

}  // namespace mh
