/*
 * A state machine that does one piece of loading work per step() call. SceneFiles does the reading
 * and keeps the parsed results, while this class holds the template and asset lists that decide
 * what comes next. An empty list skips its stage, and finished and failed are both end states, so
 * further calls change nothing.
 */
#include "engine/scenefile/scene_preparation.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/scenefile/scene_files.h"

namespace mh {

void AssetPreparers::prepare(AssetKind kind, std::string_view name) const {
  if (auto it = preparers_.find(kind); it != preparers_.end()) it->second(name);
}

ScenePreparation::ScenePreparation(World& world, std::string scene)
    : world_(world), scene_(std::move(scene)), files_(contentFilesOf(world)) {
  const AssetPreparers* preparers = world.findSystem<AssetPreparers>();
  assetWork_ = preparers && !preparers->empty();
}

size_t ScenePreparation::stepsTotal() const {
  if (stage_ == Stage::ReadFile) return 1;
  return 1 + templates_.size() + 1 + assets_.size();
}

float ScenePreparation::progress() const {
  if (finished()) return 1;
  // Reading is counted in its own steps and asset preparation in its own, half the bar each when
  // there is any, so the bar never runs back when the asset list becomes known.
  const size_t readSteps = stage_ == Stage::ReadFile ? 1 : 1 + templates_.size() + 1;
  const size_t readDone = std::min(done_, readSteps);
  // With two templates there are four reading steps, so the file and one template give 2/4, shown
  // as 0.25 when assets take the other half of the bar.
  const float reading = float(readDone) / float(readSteps);
  if (!assetWork_) return reading;
  if (stage_ != Stage::Assets) return reading * 0.5f;
  // The list can't be empty here, since step() goes straight to Finished when there is no asset to
  // prepare.
  return 0.5f + 0.5f * float(next_) / float(assets_.size());
}

void ScenePreparation::fail(std::string why) {
  stage_ = Stage::Failed;
  error_ = std::move(why);
}

bool ScenePreparation::step() {
  std::string error;
  switch (stage_) {
    case Stage::ReadFile:
      if (!files_) {
        fail("scene \"" + scene_ + "\": no content directory to read it from");
        return false;
      }
      if (!files_->prepareSceneFile(scene_, error)) {
        fail(error);
        return false;
      }
      templates_ = files_->preparedTemplates();
      stage_ = templates_.empty() ? Stage::Objects : Stage::Templates;
      break;
    case Stage::Templates:
      if (!files_->prepareTemplate(templates_[next_], error)) {
        fail(error);
        return false;
      }
      // next_ goes back to zero because the Assets stage uses the same index for its own list.
      if (++next_ == templates_.size()) stage_ = Stage::Objects, next_ = 0;
      break;
    case Stage::Objects: {
      std::vector<std::pair<AssetKind, std::string>> named;
      if (!files_->prepareObjects(named, error)) {
        fail(error);
        return false;
      }
      // Only what someone prepares is work; the rest would make the bar wait on nothing.
      const AssetPreparers* preparers = world_.findSystem<AssetPreparers>();
      for (auto& asset : named)
        if (preparers && preparers->has(asset.first)) assets_.push_back(std::move(asset));
      stage_ = assets_.empty() ? Stage::Finished : Stage::Assets;
      break;
    }
    case Stage::Assets:
      world_.system<AssetPreparers>().prepare(assets_[next_].first, assets_[next_].second);
      if (++next_ == assets_.size()) stage_ = Stage::Finished;
      break;
    case Stage::Finished:
    case Stage::Failed: return false;
  }
  // Reached only by a piece that succeeded: failures return early and stay out of the count. The
  // last piece is counted too, though its call already returns false.
  ++done_;
  return stage_ != Stage::Finished;
}

}  // namespace mh
