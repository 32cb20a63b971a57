/*
 * Reads scene and template files into descriptions and builds them into a world. Text goes through
 * parseJson() into a SourceFile, through DescReader into ObjectDesc trees, and from there to the
 * build functions; templateDesc() is the reader's lookup and so calls itself for nested templates.
 * Parsed templates and their descriptions are cached, the descriptions pointing into the parsed
 * files. A scene can also be prepared in steps: prepareSceneFile(), then prepareTemplate() for the
 * names from preparedTemplates(), then prepareObjects(), after which buildScene() with the same
 * name uses the result.
 */
#include "engine/scenefile/scene_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/content_path.h"
#include "engine/scenefile/desc_builder.h"

#ifndef MH_CONTENT_DIR
// Being relative, this default is looked for from the working directory.
#define MH_CONTENT_DIR "content"
#endif
// Where an installed binary's content lies, relative to the binary's own folder.
#ifndef MH_INSTALLED_CONTENT
#define MH_INSTALLED_CONTENT "../share/maneholt"
#endif

namespace mh {
namespace {

// No real scene comes near this; a bigger file is a mistake, not content.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// Templates are cached by their normal form, so "templates/./crate.json" is "templates/crate.json".
std::string normalName(std::string_view path) {
  // Works on the text alone: "templates/old/../crate.json" is shortened too, whether or not that
  // folder exists.
  return std::filesystem::path(std::string(path)).lexically_normal().generic_string();
}

}  // namespace

namespace {

// A key given twice in one object: the parser would keep the last and drop the first unseen, and
// a scene file promises that no key goes unnoticed.
struct DuplicateKey {
  std::string key;
};

}  // namespace

// Sets `out` on success and `error` otherwise. Any kind of JSON value passes, so callers check
// that they got the object or list they need.
bool parseJson(std::string_view text, const std::string& label, Json& out, std::string& error) {
  std::vector<std::unordered_set<std::string>> keys;  // the keys seen so far in each open object
  auto noDuplicates = [&keys](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
    if (event == Json::parse_event_t::key && !keys.empty()) {
      // The sets form a stack, one for each open object, so {"a": {"a": 1}} passes while {"a": 1,
      // "a": 2} throws out of the parser.
      if (!keys.back().insert(parsed.get<std::string>()).second) throw DuplicateKey{parsed.get<std::string>()};
    }
    return true;
  };
  try {
    out = Json::parse(text.begin(), text.end(), noDuplicates);
    return true;
  } catch (const DuplicateKey& d) {
    error = label + ": the key \"" + d.key + "\" is given twice in one object";
    return false;
  } catch (const Json::parse_error& e) {
    // e.byte is the 1-based offset of the character the parser stopped at.
    const size_t stop = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < stop; ++i)
      if (text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    std::string why = e.what();
    // The library's text starts with its own id and position; keep the part after them.
    if (size_t colon = why.find(": "); colon != std::string::npos && why.find("parse error") < colon)
      why = why.substr(colon + 2);
    error = label + ": bad JSON at line " + std::to_string(line) + ", column " + std::to_string(stop - lineStart + 1) +
            ": " + why;
    return false;
  } catch (const std::exception& e) {
    error = label + ": bad JSON: " + e.what();
    return false;
  }
}

// A folder gives the same message as a missing file. The size is tested before reading, so an
// oversized file is not pulled into memory; exactly 64 MiB still passes.
bool readJsonFile(const std::filesystem::path& file, const std::string& label, Json& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = label + ": no such file";
    return false;
  }
  if (std::filesystem::file_size(file, ec) > kMaxFileBytes) {
    error = label + ": the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = label + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseJson(text.str(), label, out, error);
}

SceneFiles::SceneFiles(std::filesystem::path contentDir) : dir_(std::move(contentDir)) {}

// Tells whether a template may be named, without reading it; mistakes inside the file come out in
// templateDesc().
std::string SceneFiles::checkTemplate(std::string_view path) const {
  std::string error;
  const std::filesystem::path file = contentFile(dir_, path, error);
  if (!error.empty()) {
    // Scenes made from text without a content directory may still name templates built in code.
    return dir_.empty() && checkContentPath(path).empty() ? std::string() : error;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return "no template file \"" + std::string(path) + "\"";
  return {};
}

// Answers from the cache, or else parses the file and expands it. The returned description belongs
// to the cache, so callers copy it or only read it. A failed expansion is not cached: the next
// call tries again, with the JSON already parsed if it got that far.
const ObjectDesc* SceneFiles::templateDesc(std::string_view path, std::string& error) {
  const std::string key = normalName(path);
  if (auto it = templates_.find(key); it != templates_.end()) return it->second.get();
  const std::filesystem::path file = contentFile(dir_, path, error);
  if (!error.empty()) return nullptr;
  // If a.json names b.json and b.json names a.json, expanding_ holds both when a.json is asked for
  // again, and the error reads "template cycle: a.json -> b.json -> a.json". Without this test the
  // recursion would not end.
  if (std::find(expanding_.begin(), expanding_.end(), key) != expanding_.end()) {
    error = "template cycle:";
    for (const std::string& t : expanding_) error += " " + t + " ->";
    error += " " + key;
    return nullptr;
  }

  auto parsed = files_.find(key);
  // The SourceFile sits behind a pointer because descriptions refer to it and into its JSON, so it
  // must stay put when files_ changes.
  if (parsed == files_.end()) {
    auto source = std::make_unique<SourceFile>();
    source->label = key;
    if (!readJsonFile(file, key, source->json, error)) return nullptr;
    parsed = files_.emplace(key, std::move(source)).first;
  }

  expanding_.push_back(key);
  auto desc = std::make_unique<ObjectDesc>();
  DescReader reader([this](std::string_view p, std::string& e) { return templateDesc(p, e); });
  const bool ok = reader.readTemplate(*parsed->second, *desc, error);
  // Popped on failure as well, or the next request for this template would be taken for a cycle.
  expanding_.pop_back();
  if (!ok) return nullptr;
  return templates_.emplace(key, std::move(desc)).first->second.get();
}

// The whole scene is described before the builder is called, so a mistake found by the reader
// creates no object. `file` has to live until the build is over, since the roots point into its
// JSON.
bool SceneFiles::buildSceneFrom(World& world, std::unique_ptr<SourceFile> file, std::string& error) {
  std::vector<ObjectDesc> roots;
  DescReader reader([this](std::string_view p, std::string& e) { return templateDesc(p, e); });
  if (!reader.readScene(*file, roots, error)) return false;
  return mh::buildScene(
      world, roots, [this](std::string_view p) { return checkTemplate(p); }, error);
}

bool SceneFiles::buildScene(World& world, std::string_view name, std::string& error) {
  if (prepared_ && prepared_->name == name) {
    // Moving it out uses the preparation up: building the same scene again reads the file anew.
    // `ready` keeps both the file and its roots alive through the build.
    std::unique_ptr<Prepared> ready = std::move(prepared_);
    // Parsed but not described, as when prepareObjects() was not called; the descriptions are then
    // read now.
    if (!ready->described) return buildSceneFrom(world, std::move(ready->file), error);
    return mh::buildScene(
        world, ready->roots, [this](std::string_view p) { return checkTemplate(p); }, error);
  }
  const std::string relative = "scenes/" + std::string(name) + ".json";
  const std::filesystem::path file = contentFile(dir_, relative, error);
  if (!error.empty()) return false;
  return buildSceneFile(world, file, relative, error);
}

bool SceneFiles::buildSceneFile(World& world, const std::filesystem::path& path, std::string label,
                                std::string& error) {
  // The label is set before reading because the messages of readJsonFile() need it.
  auto file = std::make_unique<SourceFile>();
  file->label = std::move(label);
  if (!readJsonFile(path, file->label, file->json, error)) return false;
  return buildSceneFrom(world, std::move(file), error);
}

bool SceneFiles::buildSceneText(World& world, std::string_view text, std::string label, std::string& error) {
  auto file = std::make_unique<SourceFile>();
  file->label = std::move(label);
  if (!parseJson(text, file->label, file->json, error)) return false;
  return buildSceneFrom(world, std::move(file), error);
}

// Further copies of the same template start from its cached description, without reading the file
// again.
SceneObject* SceneFiles::buildTemplate(World& world, std::string_view path, std::string& error) {
  const ObjectDesc* desc = templateDesc(path, error);
  if (!desc) return nullptr;
  return buildCopy(
      world, *desc, [this](std::string_view p) { return checkTemplate(p); }, error);
}

SceneObject* SceneFiles::buildTemplateFile(World& world, const std::filesystem::path& path, std::string label,
                                           std::string& error) {
  // Not cached: the validator reads files that may lie outside the content directory.
  SourceFile file{std::move(label), {}};
  if (!readJsonFile(path, file.label, file.json, error)) return nullptr;
  ObjectDesc desc;
  // Templates that this file names still go through templateDesc() and are cached.
  DescReader reader([this](std::string_view p, std::string& e) { return templateDesc(p, e); });
  if (!reader.readTemplate(file, desc, error)) return nullptr;
  return buildCopy(
      world, desc, [this](std::string_view p) { return checkTemplate(p); }, error);
}

namespace {
// Holds the world's scene files so that a loading screen can reach them.
struct ContentFiles : WorldSystem {
  explicit ContentFiles(World&) {}
  std::shared_ptr<SceneFiles> files;
};
}  // namespace

// Null until useContentDirectory() has been called for this world.
std::shared_ptr<SceneFiles> contentFilesOf(World& world) {
  const ContentFiles* held = world.findSystem<ContentFiles>();
  return held ? held->files : nullptr;
}

// One SceneFiles serves the scene source, the template source and the world system, so a scene
// prepared through contentFilesOf() is the one that building by name finds.
std::shared_ptr<SceneFiles> useContentDirectory(World& world, std::filesystem::path contentDir) {
  auto files = std::make_shared<SceneFiles>(std::move(contentDir));
  world.system<ContentFiles>().files = files;
  world.scenes().setSource(
      [files](World& w, std::string_view name, std::string& error) { return files->buildScene(w, name, error); });
  world.templates().setSource(
      [files](World& w, std::string_view path, std::string& error) { return files->buildTemplate(w, path, error); });
  return files;
}

// ---- Preparing a scene ----

bool SceneFiles::prepareSceneFile(std::string_view name, std::string& error) {
  // Dropped first, so that a failure does not leave an earlier scene prepared.
  prepared_.reset();
  const std::string relative = "scenes/" + std::string(name) + ".json";
  const std::filesystem::path path = contentFile(dir_, relative, error);
  if (!error.empty()) return false;
  auto ready = std::make_unique<Prepared>();
  ready->name = std::string(name);
  ready->file = std::make_unique<SourceFile>();
  ready->file->label = relative;
  if (!readJsonFile(path, relative, ready->file->json, error)) return false;
  prepared_ = std::move(ready);
  return true;
}

namespace {
// Every string under a "template" member, or shaped like a template file name, anywhere in `j`.
void collectTemplates(const Json& j, std::vector<std::string>& out) {
  auto add = [&](const std::string& path) {
    if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
  };
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    // Raw JSON does not tell a field's declared type, so a string such as "templates/crate.json"
    // counts by its shape alone, wherever it stands.
    if (s.rfind("templates/", 0) == 0 && s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0) add(s);
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "template" && it.value().is_string()) add(it.value().get<std::string>());
      collectTemplates(it.value(), out);
    }
  } else if (j.is_array()) {
    for (const Json& e : j) collectTemplates(e, out);
  }
}

// Gathers the assets named by the fields of an object and its children, going by the declared
// field types. Appends to `out`, and an asset already there is not added again.
void collectAssets(const ObjectDesc& o, std::vector<std::pair<AssetKind, std::string>>& out) {
  auto add = [&](const FieldType& type, const Json& value) {
    AssetKind kind;
    if (type.kind != FieldType::Kind::Asset || !value.is_string() || !assetKindFromName(type.refType, kind)) return;
    std::pair<AssetKind, std::string> asset{kind, value.get<std::string>()};
    if (!asset.second.empty() && std::find(out.begin(), out.end(), asset) == out.end()) out.push_back(asset);
  };
  for (const ComponentDesc& c : o.components) {
    if (!c.type) continue;
    for (const FieldDesc& f : c.fields) {
      const FieldInfo* info = c.type->field(f.name);
      if (!info || !info->type || !f.value) continue;
      add(*info->type, *f.value);
      // Looks one level into a list: a list of assets is gathered, a list of lists is not.
      if (info->type->kind == FieldType::Kind::List && info->type->element && f.value->is_array())
        for (const Json& e : *f.value) add(*info->type->element, e);
    }
  }
  for (const ObjectDesc& child : o.children) collectAssets(child, out);
}
}  // namespace

// Covers names written in the scene's own JSON; templates nested inside those are read when
// prepareTemplate() expands them. Empty when no scene is prepared.
std::vector<std::string> SceneFiles::preparedTemplates() const {
  std::vector<std::string> out;
  if (prepared_) collectTemplates(prepared_->file->json, out);
  return out;
}

// Done for its effect on the cache: a later templateDesc() for this path finds the description
// ready.
bool SceneFiles::prepareTemplate(std::string_view path, std::string& error) {
  return templateDesc(path, error) != nullptr;
}

// Needs prepareSceneFile() first; a template not yet prepared is read here. On failure the
// preparation is dropped, so buildScene() would start from the file again.
bool SceneFiles::prepareObjects(std::vector<std::pair<AssetKind, std::string>>& assets, std::string& error) {
  if (!prepared_) {
    error = "no scene file is being prepared";
    return false;
  }
  DescReader reader([this](std::string_view p, std::string& e) { return templateDesc(p, e); });
  if (!reader.readScene(*prepared_->file, prepared_->roots, error)) {
    prepared_.reset();
    return false;
  }
  // Set once the roots are complete, since buildScene() then builds from them without reading them
  // again.
  prepared_->described = true;
  for (const ObjectDesc& root : prepared_->roots) collectAssets(root, assets);
  return true;
}

std::filesystem::path builtInContentDir() {
  // An installed binary reads the content installed beside it, wherever the prefix is; a binary in
  // its build folder has none there and reads the source tree's.
  static const std::filesystem::path dir = [] {
    // A binary at /opt/game/bin/app gives /opt/game/bin/../share/maneholt, shortened to
    // /opt/game/share/maneholt, and that is used if it holds a "scenes" folder. Where
    // /proc/self/exe cannot be read, the compiled-in directory is taken. The answer is worked out
    // once and kept for the run.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
      std::filesystem::path installed = (self.parent_path() / MH_INSTALLED_CONTENT).lexically_normal();
      if (std::filesystem::is_directory(installed / "scenes", error)) return installed;
    }
    return std::filesystem::path(MH_CONTENT_DIR);
  }();
  return dir;
}

}  // namespace mh
