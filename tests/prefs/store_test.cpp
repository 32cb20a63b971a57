/*
 * Exercises PrefsStore directly, in memory and on files in a temporary directory, and then Prefs,
 * which a World hands out and which reads and writes through the store it currently holds. Tests
 * about lookup rules mostly use the in-memory store. Tests about persistence write inside an inner
 * block and open the same path again after it, so the values read back come from the file and not
 * from the object that wrote them. The Prefs tests write through key constants and read back by
 * plain name, or the other way about, which pins the names and defaults that stored data depends
 * on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_store.h"
#include "game/keys/keys.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

// ASSERT_TRUE needs a function returning void, so a failed open is recorded with its error text
// and the null pointer still goes back to the caller.
std::shared_ptr<PrefsStore> openOk(const std::filesystem::path& path) {
  std::string error;
  auto store = PrefsStore::open(path, &error);
  EXPECT_TRUE(store) << error;
  return store;
}

TEST(PrefsStore, FreshStoreReadsEveryKeyAsTheReadersDefault) {
  TempDir dir;
  auto store = openOk(dir / "prefs.db");
  EXPECT_TRUE(store->saved());
  EXPECT_EQ(store->getInt("TotalScore"), 0);
  EXPECT_EQ(store->getInt("JungleLevel", 1), 1);
  EXPECT_EQ(store->getFloat("Music"), 0.0f);
  EXPECT_EQ(store->getFloat("Music", 1.0f), 1.0f);
  EXPECT_EQ(store->getString("PlayerName"), "");
  EXPECT_EQ(store->getString("PlayerName", "Unknown"), "Unknown");
  // Reads with and without a fallback came before this, so a getter that stored its fallback would
  // show up here.
  EXPECT_TRUE(store->list().empty());
}

TEST(PrefsStore, KeyOfAnotherKindReadsAsMissing) {
  auto store = PrefsStore::inMemory();
  store->setInt("i", 7);
  store->setFloat("f", 2.5f);
  store->setString("s", "text");
  struct Case {
    const char* key;
    int32_t asInt;
    float asFloat;
    const char* asString;
  };
  // Each key reads its own value in its own kind and the default (-1, -1.5, "none") in the others.
  for (const Case& c : {Case{"i", 7, -1.5f, "none"}, Case{"f", -1, 2.5f, "none"}, Case{"s", -1, -1.5f, "text"}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->getInt(c.key, -1), c.asInt);
    EXPECT_EQ(store->getFloat(c.key, -1.5f), c.asFloat);
    EXPECT_EQ(store->getString(c.key, "none"), c.asString);
  }
  // Writing another kind replaces the value and its kind.
  store->setString("i", "now text");
  // The key held the int 7 until the string replaced it. Getting -1 shows that neither the old
  // number nor a conversion of the text comes back.
  EXPECT_EQ(store->getInt("i", -1), -1);
  EXPECT_EQ(store->getString("i"), "now text");
}

TEST(PrefsStore, KeysAreExactAndDeleteMakesAKeyMissing) {
  auto store = PrefsStore::inMemory();
  store->setInt("Level 1", 1);
  EXPECT_EQ(store->getInt("level 1"), 0);
  EXPECT_EQ(store->getInt("Level 1 "), 0);
  store->deleteKey("Level 1");
  store->deleteKey("never there");
  // The fallback 5 differs from the deleted value 1 and from the plain default 0, so only a key
  // that is really missing passes.
  EXPECT_EQ(store->getInt("Level 1", 5), 5);
  EXPECT_TRUE(store->list().empty());
}

TEST(PrefsStore, EveryKindOfValueSurvivesReopeningExactly) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  // Keys and values that would break SQL text if they were ever pasted into it, and edge numbers.
  const std::string hostile = "x'); DROP TABLE prefs; --";
  // The length is passed because a string built from the bare literal would stop at the NUL and
  // hold just "a".
  const std::string withNul("a\0b", 3);
  {
    auto store = openOk(path);
    store->setInt("min", std::numeric_limits<int32_t>::min());
    store->setInt("max", std::numeric_limits<int32_t>::max());
    store->setFloat("third", 1.0f / 3.0f);
    store->setFloat("tiny", std::numeric_limits<float>::denorm_min());
    store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->setString(hostile, hostile);
    store->setString("nul", withNul);
    store->setString("empty", "");
    store->setString("utf8", "Löwe 🦁");
    store->setInt("gone", 1);
    store->deleteKey("gone");
    store->setInt("replaced", 1);
    store->setFloat("replaced", 4.0f);
  }
  auto store = openOk(path);
  EXPECT_EQ(store->getInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store->getInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store->getFloat("third"), 1.0f / 3.0f);
  EXPECT_EQ(store->getFloat("tiny"), std::numeric_limits<float>::denorm_min());
  // NaN is unequal even to itself, so EXPECT_EQ could not check it. The fallback 0 makes a lost
  // key fail instead of passing as NaN.
  EXPECT_TRUE(std::isnan(store->getFloat("nan", 0.0f)));
  EXPECT_EQ(store->getString(hostile), hostile);
  EXPECT_EQ(store->getString("nul"), withNul);
  // A stored empty string is a value, not a missing key, so the fallback must not appear.
  EXPECT_EQ(store->getString("empty", "default"), "");
  EXPECT_EQ(store->getString("utf8"), "Löwe 🦁");
  EXPECT_EQ(store->getInt("gone", -1), -1);
  EXPECT_EQ(store->getInt("replaced", -1), -1);
  EXPECT_EQ(store->getFloat("replaced"), 4.0f);
  // Ten keys remain: "gone" was deleted, and "replaced" counts once although it was written as two
  // kinds.
  EXPECT_EQ(store->list().size(), 10u);
  EXPECT_TRUE(store->save());
}

TEST(PrefsStore, ThreadsWritingAtOnceLoseNothing) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  constexpr int kThreads = 8, kWrites = 300;
  {
    auto store = openOk(path);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        // Each thread has a key of its own, so it can expect to read back exactly what it just
        // wrote. TotalScore is the key they all contend for.
        const std::string own = "thread" + std::to_string(t);
        for (int i = 1; i <= kWrites; ++i) {
          store->setInt(own, i);
          // The addition has to be one step inside the store. With a getInt followed by a setInt,
          // two threads could read the same total and one payment of 100 would vanish from the
          // expected 8 * 300 * 100 = 240000.
          store->addInt("TotalScore", 100);  // the reward callback and the game paying at once
          EXPECT_EQ(store->getInt(own), i);
        }
      });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(store->getInt("TotalScore"), kThreads * kWrites * 100);
  }
  auto store = openOk(path);
  EXPECT_EQ(store->getInt("TotalScore"), kThreads * kWrites * 100);
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(store->getInt("thread" + std::to_string(t)), kWrites);
}

TEST(PrefsStore, AddIntStartsFromTheFallbackAndWraps) {
  auto store = PrefsStore::inMemory();
  EXPECT_EQ(store->addInt("a", 5, 10), 15);
  store->setString("s", "x");
  EXPECT_EQ(store->addInt("s", 1), 1);  // another kind counts as missing
  store->setInt("max", std::numeric_limits<int32_t>::max());
  // 2147483647 + 1 must give -2147483648. Signed overflow is undefined in C++, so a plain int32_t
  // addition would not guarantee this.
  EXPECT_EQ(store->addInt("max", 1), std::numeric_limits<int32_t>::min());
}

TEST(Prefs, AWorldStartsInMemoryAndUsesTheStoreItIsGiven) {
  TempDir dir;
  World world;
  Prefs& prefs = world.system<Prefs>();
  prefs.set(keys::kTotalScore, 300);
  EXPECT_EQ(prefs.get(keys::kTotalScore), 300);
  EXPECT_TRUE(prefs.store().path().empty());

  auto store = openOk(dir / "prefs.db");
  prefs.use(store);
  EXPECT_EQ(prefs.get(keys::kTotalScore), 0);  // the file's store, not the memory one
  prefs.set(keys::kMusic, 0.25f);
  prefs.set(keys::kPlayerName, "Simba");
  EXPECT_EQ(store->getFloat("Music"), 0.25f);
  EXPECT_EQ(prefs.get(keys::kPlayerName), "Simba");
  EXPECT_TRUE(prefs.save());

  World another;
  // Both worlds now share one store object, so the second sees the music volume without anything
  // being reopened.
  another.system<Prefs>().use(store);
  EXPECT_EQ(another.system<Prefs>().get(keys::kMusic), 0.25f);
}

TEST(Prefs, KeyConstantsCarryTheirDefaultsAndFamiliesFormTheirNames) {
  World world;
  Prefs& prefs = world.system<Prefs>();
  EXPECT_EQ(prefs.get(keys::kMusic), 1.0f);
  EXPECT_EQ(prefs.get(keys::kPlayerName), "Unknown");
  // A fallback given at the call wins over the one the key constant carries.
  EXPECT_EQ(prefs.get(keys::kPlayerName, "typed"), "typed");
  EXPECT_EQ(prefs.get(keys::kTotalScore, 5), 5);

  prefs.set(keys::shirtOwned("Red"), 1);
  prefs.set(keys::pantsOwned("Red"), 1);
  prefs.set(keys::tempItem(12), 4);
  prefs.add(keys::killCounter("Deer"), 1);
  prefs.add(keys::killCounter("Deer"), 1);
  EXPECT_EQ(prefs.getInt("Red Shirts"), 1);
  EXPECT_EQ(prefs.getInt("Red Pants"), 1);
  // Shirts and pants of one colour must stay apart, and neither may write to the bare colour name.
  EXPECT_EQ(prefs.getInt("Red"), 0);
  EXPECT_EQ(prefs.getInt("TempItem12"), 4);
  EXPECT_EQ(prefs.getInt("TempItemQty12"), 0);
  EXPECT_EQ(prefs.get(keys::killCounter("Deer")), 2);
  EXPECT_EQ(keys::saveSlotKey("PlayerLevel", 2), "PlayerLevel2");
}

}  // namespace
}  // namespace mh::test
