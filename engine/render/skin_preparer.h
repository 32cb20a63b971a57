#pragma once
// Makes every registered look's skins on a worker thread, so the frame that first draws a creature
// does not stop while its body is meshed (tens of milliseconds a kind, a few hundred for a level's
// animals). The windowed game starts one as its window opens: by the time the menus lead to a map,
// the bodies are there. A look the renderer reaches before the worker does is made on the spot;
// each is made once either way. Headless runs draw nothing and start none.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/model_look.h"

namespace mh {

class SkinPreparer {
 public:
  // Works through the looks registered now.
  SkinPreparer();
  // Stops after the look in hand and waits for it.
  ~SkinPreparer();
  SkinPreparer(const SkinPreparer&) = delete;
  SkinPreparer& operator=(const SkinPreparer&) = delete;

  // Waits until every look is made.
  void finish();

 private:
  std::vector<std::shared_ptr<const LazySkins>> pending_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace mh
