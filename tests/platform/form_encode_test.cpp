#include <gtest/gtest.h>

#include "engine/platform/form_encode.h"

namespace mh::test {
namespace {

TEST(FormEncode, EncodesLikeAFormField) {
  const std::pair<const char*, const char*> cases[] = {
      {"Maneholt Review", "Maneholt+Review"},
      {".\r\n", ".%0D%0A"},
      {"a+b&c=d?e#f/g", "a%2Bb%26c%3Dd%3Fe%23f%2Fg"},
      {"-_.*~%", "-_.*%7E%25"},
      {"L\xC3\xB6we", "L%C3%B6we"},  // UTF-8 bytes one by one
      {"", ""},
  };
  for (auto [text, encoded] : cases) EXPECT_EQ(formEncode(text), encoded) << text;
}

// The feedback mail swaps the "+" of spaces for "%20"; that must not touch a "+" the text held.
TEST(FormEncode, OnlySpacesBecomePlusSoMailLinksCanSwapThemForPercent20) {
  auto mailEscape = [](std::string_view text) {
    std::string s = formEncode(text);
    for (size_t at; (at = s.find('+')) != std::string::npos;) s.replace(at, 1, "%20");
    return s;
  };
  EXPECT_EQ(mailEscape("Maneholt Review"), "Maneholt%20Review");
  EXPECT_EQ(mailEscape("1+1 = 2"), "1%2B1%20%3D%202");
  EXPECT_EQ(mailEscape(".\r\n"), ".%0D%0A");
}

}  // namespace
}  // namespace mh::test
