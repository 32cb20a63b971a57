/*
 * Checks that a file address cannot lead out of its root folder and that the scheme is recognised
 * in capitals.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/net/file_address.h"
#include "tests/support/test_support.h"

namespace mh {
namespace {

TEST(FileAddress, SymbolicLinksOutOfTheRootAreRefused) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "content");
  { std::ofstream(dir / "outside.txt") << "x"; }
  // The link itself lies inside the root, so the refusal has to come from where it points, not
  // from the address text.
  std::filesystem::create_symlink(dir / "outside.txt", dir / "content/link.txt");
  std::string error;
  EXPECT_TRUE(resolveFileAddress("file:link.txt", dir / "content", error).empty());
  EXPECT_NE(error.find("outside"), std::string::npos) << error;
  // Decoded, this is a/../../outside.txt, one folder above the root, where the file does exist.
  EXPECT_TRUE(resolveFileAddress("file:a%2F..%2F..%2Foutside.txt", dir / "content", error).empty());
  EXPECT_TRUE(resolveFileAddress("file:x", "", error).empty());
  EXPECT_TRUE(isFileAddress("FILE:x"));
  EXPECT_FALSE(isFileAddress("https://x"));
}

}  // namespace
}  // namespace mh
