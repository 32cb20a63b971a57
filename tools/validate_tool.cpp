/*
 * Builds scene and template files in a scratch world to find out whether they load, runs the
 * optional checks on the built objects, and discards them again. validateContent first gathers the
 * files, from the given paths or from the two content folders, then gives each a label that
 * decides how it is built and how it is named in messages. A bad file does not stop the run. The
 * result is 2 without a content directory, 1 after a fault or a missing path, otherwise 0.
 */
#include "tools/validate_tool.h"

#include <algorithm>
#include <iostream>

#include "engine/core/world.h"
#include "engine/scenefile/scene_files.h"

namespace mh::tools {
namespace {

namespace fs = std::filesystem;

void collectJson(const fs::path& dir, std::vector<fs::path>& out) {
  std::vector<fs::path> found;
  std::error_code ec;
  // A folder that cannot be opened sets ec and adds nothing.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") found.push_back(it->path());
  // Directory order is unspecified; sorting keeps reports the same between runs. Files already in
  // out keep their place.
  std::sort(found.begin(), found.end());
  out.insert(out.end(), found.begin(), found.end());
}

// The file's name as the game names it (relative to the content directory), when it lies inside.
std::string labelOf(const fs::path& file, const fs::path& contentDir) {
  std::error_code ec;
  // Both sides are made canonical first, so scenes/../templates/a.json gets the label
  // templates/a.json.
  const fs::path rel = fs::weakly_canonical(file, ec).lexically_relative(fs::weakly_canonical(contentDir, ec));
  if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
  return file.generic_string();
}

bool isScene(const fs::path& file, const std::string& label) {
  if (label.rfind("scenes/", 0) == 0) return true;
  // The folder wins over the shape: a file here is a template even if it has an "objects" key.
  if (label.rfind("templates/", 0) == 0) return false;
  // Elsewhere the shape tells: a scene file holds {"objects": [...]}.
  Json json;
  std::string ignored;
  return readJsonFile(file, label, json, ignored) && json.is_object() && json.contains("objects");
}

}  // namespace

int validateContent(const fs::path& contentDir, const std::vector<std::string>& paths, std::ostream& out,
                    std::ostream& err, const ContentChecks& checks) {
  std::error_code ec;
  if (!fs::is_directory(contentDir, ec)) {
    err << "maneholt validate: no content directory at " << contentDir.string() << "\n";
    return 2;
  }
  std::vector<fs::path> files;
  if (paths.empty()) {
    collectJson(contentDir / "scenes", files);
    collectJson(contentDir / "templates", files);
  }
  bool missing = false;
  for (const std::string& given : paths) {
    fs::path p = given;
    // The working directory is tried first, then the content directory.
    if (p.is_relative() && !fs::exists(p, ec) && fs::exists(contentDir / p, ec)) p = contentDir / p;
    if (fs::is_directory(p, ec)) {
      collectJson(p, files);
    } else if (fs::is_regular_file(p, ec)) {
      files.push_back(p);
    } else {
      err << "maneholt validate: " << given << ": no such file\n";
      missing = true;
    }
  }

  // One world and one reader for all files: templates are read once, and nothing is ever woken.
  World world;
  SceneFiles content(contentDir);
  size_t bad = 0;
  for (const fs::path& file : files) {
    const std::string label = labelOf(file, contentDir);
    std::string error;
    World::Build build(world);
    const bool ok = isScene(file, label) ? content.buildSceneFile(world, file, label, error)
                                         : content.buildTemplateFile(world, file, label, error) != nullptr;
    std::vector<std::string> faults;
    if (ok && checks) faults = checks(build.objects());
    // The checks need the objects alive, so they run before this; their faults are strings and
    // outlive it.
    build.discard();
    if (!ok)
      faults.push_back(error);
    else
      for (std::string& f : faults) f = label + ": " + f;
    for (const std::string& f : faults) err << "maneholt validate: " << f << "\n";
    // Counts files, not faults: three faults in one file add one.
    if (!faults.empty()) ++bad;
  }
  if (missing && bad == 0) return 1;
  if (bad > 0) {
    err << "maneholt validate: " << bad << " of " << files.size() << (files.size() == 1 ? " file" : " files")
        << " failed\n";
    return 1;
  }
  out << "maneholt validate: " << files.size() << (files.size() == 1 ? " file loads\n" : " files load\n");
  return 0;
}

}  // namespace mh::tools
