/*
 * Turns the parsed JSON of scene and template files into ObjectDesc trees, with templates copied
 * in and overrides laid over them. readScene() and readTemplate() both go through readObject(),
 * which picks a starting description (a template copy or a blank one) and hands it to apply();
 * apply() comes back here through applyComponents() and applyChildren(). A Where travels down with
 * the file, the depth and the path for messages. Field values are kept as pointers into the file's
 * JSON, so a SourceFile must outlive the descriptions read from it. The first mistake stops the
 * read and may leave the output half filled.
 */
#include "engine/scenefile/object_desc.h"

#include <map>
#include <string_view>

namespace mh {
namespace {

// Returns false so that callers can write `return fail(...)`. An empty path drops out of the
// message: "scenes/Harbour.json: HUD/Bar: why" becomes "scenes/Harbour.json: why".
bool fail(std::string& error, const SourceFile& file, const std::string& path, const std::string& why) {
  error = file.label + ": " + (path.empty() ? "" : path + ": ") + why;
  return false;
}

// Object paths join names with '/', so a name holding one could not be told from two levels.
// Returns an empty string when the name will do.
std::string checkName(const std::string& name) {
  if (name.empty()) return "an object name may not be empty";
  if (name.find('/') != std::string::npos) return "object name \"" + name + "\" holds a '/'";
  if (name == "." || name == "..") return "\"" + name + "\" is not an object name";
  return {};
}

// Vectors of the transform need no references; this reader refuses any.
class NoReferences : public ValueReader {
 public:
  SceneObject* object(std::string_view, std::string& error) override {
    error = "no references here";
    return nullptr;
  }
  std::string checkTemplate(std::string_view) override { return "no references here"; }
};

// Leaves `out` as it was when the JSON does not fit, and returns the reason from readValue().
std::string readVec3(const Json& j, Vec3& out) {
  NoReferences none;
  Value v;
  std::string err = readValue(j, *detail::simpleType(FieldType::Kind::Vec3), none, v);
  if (err.empty()) out = *v.as<Vec3>();
  return err;
}

const char* const kObjectKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                                   "scale", "components", "children", "template"};

// A file written by a content generator names the generator in this member at its top (the scene
// object, or a template's root): a note for people, read past here. Anywhere else it is an
// unknown key like any other.
constexpr std::string_view kGeneratedNote = "generated";

bool checkGeneratedNote(const Json& top, const SourceFile& file, std::string& error) {
  auto note = top.find(kGeneratedNote);
  if (note == top.end() || note->is_string()) return true;
  return fail(error, file, "",
              std::string(kGeneratedNote) + ": expected the generator's name, found " + describeJson(*note));
}

}  // namespace

bool DescReader::readScene(const SourceFile& file, std::vector<ObjectDesc>& roots, std::string& error) {
  const Json& doc = file.json;
  if (!doc.is_object()) return fail(error, file, "", "a scene file holds an object {\"objects\": [...]}");
  for (auto& [key, v] : doc.items())
    if (key != "objects" && key != kGeneratedNote) return fail(error, file, "", "unknown key \"" + key + "\"");
  if (!checkGeneratedNote(doc, file, error)) return false;
  auto objects = doc.find("objects");
  if (objects == doc.end() || !objects->is_array())
    return fail(error, file, "", "a scene file needs an \"objects\" list");
  // Level -1 makes the roots level 0. Depth -1 marks object paths as counted from the scene roots,
  // and applyChildren() hands that -1 on unchanged.
  const Where scene{&file, -1, -1, ""};
  roots.clear();
  roots.reserve(objects->size());
  for (const Json& desc : *objects) {
    roots.emplace_back();
    if (!readObject(desc, scene, -1, roots.back(), error)) return false;
  }
  return true;
}

// Depth 0 is the template's root; its children get 1 and their children 2, which is what
// FieldDesc::scopeUp later records.
bool DescReader::readTemplate(const SourceFile& file, ObjectDesc& root, std::string& error) {
  const Where above{&file, -1, -1, ""};
  return readObject(file.json, above, 0, root, error);
}

bool DescReader::readObject(const Json& desc, const Where& parent, int depth, ObjectDesc& out, std::string& error) {
  const SourceFile& file = *parent.file;
  if (!desc.is_object())
    return fail(error, file, parent.path, "expected an object description, found " + describeJson(desc));
  Where at{&file, depth, parent.level + 1, parent.path};
  // Levels 0 to 99 pass. The count starts anew in each file, so a template's own nesting does not
  // add to that of the file naming it.
  if (at.level >= kMaxObjectDepth)
    return fail(error, file, parent.path,
                "objects are nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");

  // Until apply() has read it, messages name the object by what the file calls it.
  auto n = desc.find("name");
  const std::string name = n != desc.end() && n->is_string() ? n->get<std::string>() : std::string();
  // Under "HUD", below("Bar") gives "HUD/Bar"; at the top it gives "Bar", and without a name the
  // parent's path has to do.
  auto below = [&](const std::string& own) {
    return own.empty() ? parent.path : parent.path.empty() ? own : parent.path + "/" + own;
  };

  if (auto t = desc.find("template"); t != desc.end()) {
    if (!t->is_string())
      return fail(error, file, below(name), "template: expected template file name, found " + describeJson(*t));
    std::string why;
    const ObjectDesc* base = lookup_(t->get<std::string>(), why);
    if (!base) return fail(error, file, below(name), "template: " + why);
    // A copy, because the looked-up description may serve other objects too and the overrides must
    // change this one alone. The copied fields go on pointing into the template's JSON.
    out = *base;
  } else {
    if (n == desc.end()) return fail(error, file, parent.path, "an object needs a \"name\"");
    out = ObjectDesc{};
    out.file = &file;
  }
  // With no usable name in the JSON, messages use the one the template copy brought. apply() still
  // refuses a name that is empty or not a string.
  at.path = below(name.empty() ? out.name : name);
  return apply(desc, at, out, error);
}

// Members absent from the JSON leave `out` untouched, so a template copy keeps its values and a
// new object its defaults. applyChildren() also calls this directly, with `out` being a child that
// came with the copy.
bool DescReader::apply(const Json& desc, const Where& at, ObjectDesc& out, std::string& error) {
  const SourceFile& file = *at.file;
  const bool fileTop = &desc == &file.json;  // a template's root, where a generator note may stand
  if (fileTop && !checkGeneratedNote(desc, file, error)) return false;
  // Keys are checked before their values are used, so a misspelt one is reported instead of
  // quietly leaving a default in place. "template" passes because readObject() has dealt with it
  // by now.
  for (auto& [key, v] : desc.items()) {
    bool known = fileTop && key == kGeneratedNote;
    for (const char* k : kObjectKeys) known = known || key == k;
    if (!known) return fail(error, file, at.path, "unknown key \"" + key + "\"");
  }
  if (auto n = desc.find("name"); n != desc.end()) {
    if (!n->is_string()) return fail(error, file, at.path, "name: expected string, found " + describeJson(*n));
    out.name = n->get<std::string>();
  }
  if (std::string why = checkName(out.name); !why.empty()) return fail(error, file, at.path, why);
  if (auto t = desc.find("tag"); t != desc.end()) {
    if (!t->is_string()) return fail(error, file, at.path, "tag: expected string, found " + describeJson(*t));
    out.tag = t->get<std::string>();
  }
  if (auto a = desc.find("active"); a != desc.end()) {
    if (!a->is_boolean())
      return fail(error, file, at.path, "active: expected true or false, found " + describeJson(*a));
    out.active = a->get<bool>();
  }
  struct {
    const char* key;
    Vec3* target;
  } vectors[] = {{"position", &out.position}, {"rotation", &out.rotation}, {"scale", &out.scale}};
  for (auto& vec : vectors)
    if (auto p = desc.find(vec.key); p != desc.end())
      if (std::string why = readVec3(*p, *vec.target); !why.empty())
        return fail(error, file, at.path, std::string(vec.key) + ": " + why);

  if (auto c = desc.find("components"); c != desc.end())
    if (!applyComponents(*c, at, out, error)) return false;
  if (auto c = desc.find("children"); c != desc.end())
    if (!applyChildren(*c, at, out, error)) return false;
  return true;
}

// Works the same for new objects and template copies: a new object has nothing inherited, so each
// entry is added. An entry without "enabled" or "fields" keeps what the matched component had.
bool DescReader::applyComponents(const Json& list, const Where& at, ObjectDesc& out, std::string& error) {
  const SourceFile& file = *at.file;
  if (!list.is_array()) return fail(error, file, at.path, "components: expected a list, found " + describeJson(list));
  // The n-th component of a type in an override is the n-th of that type in the template copy;
  // further ones are added. Only components that came with the copy can be matched.
  const size_t inherited = out.components.size();
  std::map<const TypeInfo*, size_t> seen;
  for (const Json& desc : list) {
    if (!desc.is_object())
      return fail(error, file, at.path,
                  "expected a component {\"type\": ..., \"fields\": {...}}, found " + describeJson(desc));
    for (auto& [key, v] : desc.items())
      if (key != "type" && key != "fields" && key != "enabled")
        return fail(error, file, at.path, "component: unknown key \"" + key + "\"");
    auto t = desc.find("type");
    if (t == desc.end() || !t->is_string()) return fail(error, file, at.path, "a component needs a \"type\"");
    const std::string& typeName = t->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::global().find(typeName);
    if (!type) return fail(error, file, at.path, "unknown component type \"" + typeName + "\"");

    ComponentDesc* target = nullptr;
    // Counts down over components of the same type. With A, B, A in the copy, the second A of the
    // override has nth 1: the first A lowers it to 0, B fails the type test and leaves it alone,
    // and the last A is taken. A third A finds no partner and is added.
    size_t nth = seen[type]++;
    for (size_t i = 0; i < inherited && !target; ++i)
      if (out.components[i].type == type && nth-- == 0) target = &out.components[i];
    // push_back() may move the components in memory, so `target` is found afresh for each entry
    // and not kept between them.
    if (!target) {
      out.components.push_back({type, true, {}});
      target = &out.components.back();
    }

    if (auto e = desc.find("enabled"); e != desc.end()) {
      if (!e->is_boolean())
        return fail(error, file, at.path, typeName + ".enabled: expected true or false, found " + describeJson(*e));
      target->enabled = e->get<bool>();
    }
    auto fields = desc.find("fields");
    if (fields == desc.end()) continue;
    if (!fields->is_object())
      return fail(error, file, at.path, typeName + ": fields: expected an object, found " + describeJson(*fields));
    for (auto& [name, value] : fields->items()) {
      if (!type->field(name)) return fail(error, file, at.path, typeName + " has no field \"" + name + "\"");
      // `value` refers to the element inside the file's JSON, so its address holds as long as the
      // file does. With at.depth 2, object paths in the value start two levels above this object.
      FieldDesc f{name, &value, &file, at.depth};
      // An override replaces the field's whole value (lists are not merged) together with its file
      // and scope, so paths in the new value start where the overriding file's paths start.
      bool replaced = false;
      for (FieldDesc& old : target->fields)
        if (old.name == name) {
          old = f;
          replaced = true;
        }
      if (!replaced) target->fields.push_back(std::move(f));
    }
  }
  return true;
}

// A description with a "template" adds a child even when its name is taken; one without is matched
// by name against the inherited children, the first match winning. The rest, entries that are not
// objects included, go to readObject(), which reports what is wrong with them.
bool DescReader::applyChildren(const Json& list, const Where& at, ObjectDesc& out, std::string& error) {
  const SourceFile& file = *at.file;
  if (!list.is_array()) return fail(error, file, at.path, "children: expected a list, found " + describeJson(list));
  // A child description naming a child the template copy already has overrides that child.
  const size_t inherited = out.children.size();
  for (const Json& desc : list) {
    ObjectDesc* existing = nullptr;
    if (desc.is_object() && !desc.contains("template"))
      if (auto n = desc.find("name"); n != desc.end() && n->is_string())
        for (size_t i = 0; i < inherited && !existing; ++i)
          if (out.children[i].name == n->get_ref<const std::string&>()) existing = &out.children[i];
    if (existing) {
      // An override does not pass through readObject(), so the nesting limit has to be tested here
      // as well.
      const Where child{&file, at.depth < 0 ? -1 : at.depth + 1, at.level + 1, at.path + "/" + existing->name};
      if (child.level >= kMaxObjectDepth)
        return fail(error, file, at.path,
                    "objects are nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
      if (!apply(desc, child, *existing, error)) return false;
      continue;
    }
    out.children.emplace_back();
    if (!readObject(desc, at, at.depth < 0 ? -1 : at.depth + 1, out.children.back(), error)) return false;
  }
  return true;
}

}  // namespace mh
