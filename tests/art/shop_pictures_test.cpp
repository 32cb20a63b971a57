#include <gtest/gtest.h>

#include "game/art/shop_pictures.h"

namespace mh::art {
namespace {

// Each picture sits on a button of its own colour: clear round the drawing, a drawing of some size,
// and no two alike.
TEST(ShopPictures, EachIsADistinctDrawingOnAClearGround) {
  const Textures::Set pictures = makeShopPictures();
  ASSERT_GE(pictures.size(), 7u);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const auto& [name, image] = pictures[i];
    SCOPED_TRACE(name);
    EXPECT_FALSE(image.repeat);
    for (auto [x, y] :
         {std::pair{0, 0}, {image.width - 1, 0}, {0, image.height - 1}, {image.width - 1, image.height - 1}})
      EXPECT_EQ(image.at(x, y).a, 0);
    int opaque = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) opaque += image.at(x, y).a > 0.9f;
    EXPECT_GT(opaque, image.width * image.height / 10);
    for (size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_NE(image.rgba, pictures[j].second.rgba) << pictures[j].first;
  }
}

}  // namespace
}  // namespace mh::art
