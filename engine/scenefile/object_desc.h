#pragma once
// Object descriptions read from scene and template files, with templates already copied in and
// overrides applied: what the builder turns into scene objects. Field values stay JSON until the
// objects exist, because references can only be resolved then.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/scenefile/json_value.h"

namespace mh {

// A parsed file, named as messages name it ("scenes/Harbour.json").
struct SourceFile {
  std::string label;
  Json json;
};

struct FieldDesc {
  std::string name;
  const Json* value = nullptr;
  const SourceFile* file = nullptr;
  // Object paths in the value are relative to the root object of the template that wrote it, this
  // many levels above the field's object; -1 when a scene file wrote it (paths from the scene roots).
  int scopeUp = -1;
};

struct ComponentDesc {
  const TypeInfo* type = nullptr;
  bool enabled = true;
  std::vector<FieldDesc> fields;
};

struct ObjectDesc {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position{0};
  Vec3 rotation{0};  // Euler degrees
  Vec3 scale{1};
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
  const SourceFile* file = nullptr;  // where the object was first described
};

// Deeper nesting of objects within one file is refused (it is surely not a real scene).
inline constexpr int kMaxObjectDepth = 100;

class DescReader {
 public:
  // The expanded description of a template file, or null with `error` set.
  using TemplateLookup = std::function<const ObjectDesc*(std::string_view path, std::string& error)>;
  explicit DescReader(TemplateLookup lookup) : lookup_(std::move(lookup)) {}

  // {"objects": [ ... ]}
  bool readScene(const SourceFile& file, std::vector<ObjectDesc>& roots, std::string& error);
  // One object description, the template's root.
  bool readTemplate(const SourceFile& file, ObjectDesc& root, std::string& error);

 private:
  struct Where {
    const SourceFile* file;
    int depth;  // below the root the file describes; -1 in a scene file
    int level;  // nesting within the file
    std::string path;
  };
  bool readObject(const Json& desc, const Where& parent, int depth, ObjectDesc& out, std::string& error);
  bool apply(const Json& desc, const Where& at, ObjectDesc& out, std::string& error);
  bool applyComponents(const Json& list, const Where& at, ObjectDesc& out, std::string& error);
  bool applyChildren(const Json& list, const Where& at, ObjectDesc& out, std::string& error);

  TemplateLookup lookup_;
};

}  // namespace mh
