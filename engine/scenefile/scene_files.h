#pragma once
// Scenes and templates read from a content directory:
//   scenes/NAME.json      the scene loaded by name
//   templates/*.json      templates, named by their path from the content directory
// Parsed and expanded templates are kept, so copying one at run time reads no file.
// See FORMAT.md beside this file for what the files hold.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/scenefile/object_desc.h"

namespace mh {

class SceneFiles {
 public:
  // An empty directory: scenes can still be built from text, but no template can be read.
  explicit SceneFiles(std::filesystem::path contentDir = {});

  const std::filesystem::path& contentDir() const { return dir_; }

  // Each builds inside the world's current build batch; on failure it returns false (or null) with
  // a message naming the file, the object path and the field, and the caller discards the batch.
  bool buildScene(World& world, std::string_view name, std::string& error);
  bool buildSceneText(World& world, std::string_view text, std::string label, std::string& error);
  bool buildSceneFile(World& world, const std::filesystem::path& file, std::string label, std::string& error);
  SceneObject* buildTemplate(World& world, std::string_view path, std::string& error);
  SceneObject* buildTemplateFile(World& world, const std::filesystem::path& file, std::string label,
                                 std::string& error);

  // Empty when `path` may be named as a template (inside the content directory and, when there is
  // one, an existing file), else why not.
  std::string checkTemplate(std::string_view path) const;

  // ---- Preparing a scene ahead of its load, a piece at a time (scene_preparation.h) ----
  // Reads and parses scenes/NAME.json and keeps it for the next build of that scene, which then
  // reads no file. Preparing another scene drops what was kept.
  bool prepareSceneFile(std::string_view name, std::string& error);
  // The template files the prepared scene names, each once, in the order first named.
  std::vector<std::string> preparedTemplates() const;
  // Reads and expands a template into the cache.
  bool prepareTemplate(std::string_view path, std::string& error);
  // Describes the prepared scene's objects and lists the assets their fields name, each once.
  bool prepareObjects(std::vector<std::pair<AssetKind, std::string>>& assets, std::string& error);

 private:
  struct Prepared {
    std::string name;
    std::unique_ptr<SourceFile> file;
    std::vector<ObjectDesc> roots;
    bool described = false;
  };
  const ObjectDesc* templateDesc(std::string_view path, std::string& error);
  bool buildSceneFrom(World& world, std::unique_ptr<SourceFile> file, std::string& error);

  std::filesystem::path dir_;
  std::map<std::string, std::unique_ptr<SourceFile>, std::less<>> files_;
  std::map<std::string, std::unique_ptr<ObjectDesc>, std::less<>> templates_;
  std::vector<std::string> expanding_;  // templates being read, outermost first (cycles)
  std::unique_ptr<Prepared> prepared_;
};

// Reads scenes and templates of `contentDir` for this world from now on.
std::shared_ptr<SceneFiles> useContentDirectory(World& world, std::filesystem::path contentDir);
// The files this world reads since useContentDirectory, or null before.
std::shared_ptr<SceneFiles> contentFilesOf(World& world);

// The content directory of this build (the repository's content/ unless configured otherwise).
std::filesystem::path builtInContentDir();

// Parses JSON text; bad JSON gives a message with `label`, line and column.
bool parseJson(std::string_view text, const std::string& label, Json& out, std::string& error);
// Reads and parses a file.
bool readJsonFile(const std::filesystem::path& file, const std::string& label, Json& out, std::string& error);

}  // namespace mh
