// Skins made ahead of their first draw on a worker thread: each look once, and none of it again
// when the renderer asks.
#include "engine/render/skin_preparer.h"

#include <gtest/gtest.h>

#include <atomic>

namespace mh {
namespace {

ModelLook countingLook(const std::string& name, std::atomic<int>& made) {
  ModelLook look;
  look.name = name;
  look.skins = std::make_shared<LazySkins>([&made] {
    ++made;
    return std::vector<ModelSkin>(1);
  });
  return look;
}

TEST(SkinPreparerTest, MakesEveryLooksSkinsOnceAheadOfTheirFirstDraw) {
  std::atomic<int> first = 0, second = 0;
  ModelLooks::global().add(countingLook("PreparedA", first));
  ModelLooks::global().add(countingLook("PreparedB", second));
  ModelLook plain;  // parts only: nothing to make
  plain.name = "PreparedPlain";
  ModelLooks::global().add(plain);

  SkinPreparer preparer;
  // The renderer may reach a look while the worker is on it, or before: still made once.
  EXPECT_EQ(ModelLooks::global().find("PreparedB")->skins->get().size(), 1u);
  preparer.finish();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(ModelLooks::global().find("PreparedA")->skins->get().size(), 1u);
  EXPECT_EQ(first, 1);
}

TEST(SkinPreparerTest, ALookReplacedWhileTheWorkerRunsKeepsTheOldSkinsAlive) {
  std::atomic<int> made = 0, remade = 0;
  ModelLooks::global().add(countingLook("PreparedReplaced", made));
  {
    SkinPreparer preparer;
    ModelLooks::global().add(countingLook("PreparedReplaced", remade));  // frees the old look
    preparer.finish();
  }
  EXPECT_EQ(made, 1);  // the worker still held the old look's skins
  EXPECT_EQ(remade, 0);
}

}  // namespace
}  // namespace mh
