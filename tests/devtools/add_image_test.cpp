#include "devtools/samples/add_image.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureCompressionRateTest, LargePicturesShrinkByWholeFactorsOfTheirLongerSide) {
  struct Case {
    int width, height, factor;
  };
  for (const Case& c : {Case{640, 480, 1}, Case{499, 10, 1}, Case{500, 200, 1}, Case{999, 999, 1}, Case{1000, 10, 2},
                        Case{3000, 2000, 6}, Case{10, 4000, 8}})
    EXPECT_EQ(game::TextureCompressionRate::TextureCompressionRatio(c.width, c.height), c.factor)
        << c.width << "x" << c.height;
}

}  // namespace
