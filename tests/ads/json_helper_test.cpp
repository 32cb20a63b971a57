/*
 * Checks that a wrapper object with an "Items" array is read into games and survives being written
 * and read again, and that other text gives an empty list with a reason.
 */
#include <gtest/gtest.h>

#include "game/ads/game.h"
#include "game/ads/json_helper.h"

namespace mh::game {
namespace {

TEST(JsonHelper, ReadsItemsInOrderWithAbsentMembersEmptyAndWritesTheSameWrapper) {
  std::string error;
  // The unknown member "Extra" is skipped without an error, although it is not a string.
  auto games = JsonHelper::FromJson<Game>(
      R"({"Items":[{"GameId":"a","GameLink":"https://a","Banner":"https://a/b.png","Extra":1},{"GameId":"b"}]})",
      &error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].Banner, "https://a/b.png");
  EXPECT_EQ(games[0].Native, "");
  EXPECT_EQ(games[1].GameId, "b");
  const std::string text = JsonHelper::ToJson(games);
  auto again = JsonHelper::FromJson<Game>(text);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].GameLink, "https://a");
  EXPECT_NE(JsonHelper::ToJson(games, true).find('\n'), std::string::npos);
}

TEST(JsonHelper, AnythingButTheFormatGivesAnEmptyListAndAReason) {
  // One bad item discards the whole list, even the good item before it. The last text holds the
  // byte 0xff, which never occurs in UTF-8.
  for (const char* text : {"", "null", "[]", "{}", R"({"Items":3})", R"({"Items":[1]})",
                           R"({"Items":[{"GameId":"a"},{"GameId":["x"]}]})", "{\"Items\":[{\"GameId\":\"\xff\"}]}"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_TRUE(JsonHelper::FromJson<Game>(text, &error).empty());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace mh::game
