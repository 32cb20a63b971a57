#include <gtest/gtest.h>

#include "engine/net/picture.h"
#include "tests/support/loopback_server.h"

namespace mh {
namespace {

TEST(Picture, DimensionCapIsCheckedBeforeDecoding) {
  std::string error;
  EXPECT_TRUE(decodePicture(test::makePng(16, 16), 16, error));
  EXPECT_FALSE(decodePicture(test::makePng(17, 1), 16, error));
  EXPECT_NE(error.find("17 x 1"), std::string::npos) << error;
  EXPECT_FALSE(decodePicture(test::pngHeaderClaiming(30000, 30000), 4096, error));
  EXPECT_NE(error.find("30000 x 30000"), std::string::npos) << error;
  EXPECT_FALSE(decodePicture(test::pngHeaderClaiming(0, 10), 4096, error));
}

TEST(Picture, TruncatedAndForeignBytesAreErrors) {
  const std::string png = test::makePng(32, 32);
  std::string error;
  for (const std::string& bytes : {std::string(), png.substr(0, png.size() / 2), std::string("GIF89a......"),
                                   std::string("\xff\xd8\xff\xe0 not a jpeg")}) {
    error.clear();
    EXPECT_FALSE(decodePicture(bytes, 4096, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(Picture, AChunkThatClaimsMoreBytesThanThereAreIsRefusedBeforeDecoding) {
  std::string png = test::makePng(4, 4);
  const size_t idat = png.find("IDAT") - 4;  // the chunk's length sits before its type
  for (int i = 0; i < 4; ++i) png[idat + i] = char(i == 0 ? 0x40 : 0);
  std::string error;
  EXPECT_FALSE(decodePicture(png, 4096, error));
  EXPECT_NE(error.find("runs past the end"), std::string::npos) << error;
}

// A JPEG whose Huffman table counts more than 256 codes made the decoder write past its tables (the
// fuzzer's 36-byte find, fuzz/corpus/picture/crash_huffman_over_256_codes.jpg); it is refused first.
TEST(Picture, AJpegHuffmanTableOfMoreThan256CodesIsRefusedBeforeDecoding) {
  const std::string found(
      "\xff\xd8\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xc4\xff\x32\x00\xee\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x32\x3f\xff\xff\xd9",
      36);
  // A whole segment of the same fault: 16 counts of 17 codes each.
  std::string whole("\xff\xd8\xff\xc4\x01\x23\x00", 7);
  whole += std::string(16, '\x11') + std::string(272, '\0') + "\xff\xd9";
  // The decoder takes fill bytes before the start-of-image marker: the same fault behind them.
  const std::string afterFill = "\xff\xff" + whole;
  for (const std::string& bytes : {found, whole, afterFill}) {
    std::string error;
    EXPECT_FALSE(decodePicture(bytes, 4096, error));
    EXPECT_NE(error.find("more than 256"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace mh
