#pragma once
// Preparing a scene file ahead of its load, a piece at a time, so a loading screen can spread the
// work over frames and show how much of it is done. The pieces, in order:
//   1. the scene file is read and parsed;
//   2. each template the file names is read and expanded (templates it names come with it);
//   3. the scene's objects are described (every template now comes from the cache);
//   4. each asset the objects name is prepared by whoever registered a preparer for its kind (the
//      windowed game uploads textures to the GPU); kinds without a preparer cost nothing.
// Loading the scene afterwards builds it from this work instead of reading the file again. A
// failure stops the preparation with a message naming the file, the object path and the field.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/refs.h"
#include "engine/core/world_system.h"

namespace mh {

class World;
class SceneFiles;

// Who prepares assets of a kind before a scene that names them is built.
class AssetPreparers : public WorldSystem {
 public:
  using Preparer = std::function<void(std::string_view name)>;
  explicit AssetPreparers(World&) {}
  void set(AssetKind kind, Preparer preparer) { preparers_[kind] = std::move(preparer); }
  void clear(AssetKind kind) { preparers_.erase(kind); }
  bool has(AssetKind kind) const { return preparers_.count(kind) != 0; }
  bool empty() const { return preparers_.empty(); }
  void prepare(AssetKind kind, std::string_view name) const;

 private:
  std::map<AssetKind, Preparer> preparers_;
};

class ScenePreparation {
 public:
  // Nothing is read until the first step.
  ScenePreparation(World& world, std::string scene);

  // Does the next piece of work. Returns true while pieces remain, false once finished or failed.
  bool step();

  const std::string& scene() const { return scene_; }
  size_t stepsDone() const { return done_; }
  // Known once the file is read; before that it counts the reading alone.
  size_t stepsTotal() const;
  // Done work as a fraction, 0..1 (1 once finished); it never goes down.
  float progress() const;
  bool finished() const { return stage_ == Stage::Finished; }
  bool failed() const { return stage_ == Stage::Failed; }
  const std::string& error() const { return error_; }

 private:
  enum class Stage { ReadFile, Templates, Objects, Assets, Finished, Failed };
  void fail(std::string why);

  World& world_;
  std::string scene_;
  std::shared_ptr<SceneFiles> files_;
  Stage stage_ = Stage::ReadFile;
  std::vector<std::string> templates_;
  std::vector<std::pair<AssetKind, std::string>> assets_;
  size_t next_ = 0;  // within the current stage's list
  size_t done_ = 0;
  bool assetWork_ = false;  // someone prepares assets: they get half of the bar
  std::string error_;
};

}  // namespace mh
