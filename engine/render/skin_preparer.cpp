/*
 * Fills pending_ before the worker starts, so reading it needs no lock; joinable() lets the
 * destructor follow an earlier finish().
 */
#include "engine/render/skin_preparer.h"

namespace mh {

SkinPreparer::SkinPreparer() : pending_(ModelLooks::global().allSkins()) {
  worker_ = std::thread([this] {
    for (const auto& skins : pending_) {
      if (stop_) return;
      skins->get();
    }
  });
}

SkinPreparer::~SkinPreparer() {
  stop_ = true;
  finish();
}

void SkinPreparer::finish() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace mh
