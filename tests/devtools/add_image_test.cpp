/*
 * Checks how pictures are shrunk for display, first through the bare factor and then end to end: a
 * PNG is written to disk, loaded by the sample and measured on the image component.
 */
#include "devtools/samples/add_image.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/canvas/image.h"
#include "engine/canvas/picture.h"
#include "support/engine_test.h"

namespace {

TEST(TextureCompressionRateTest, LargePicturesShrinkByWholeFactorsOfTheirLongerSide) {
  struct Case {
    int width, height, factor;
  };
  // The expected factors are the longer side divided by 500, rounded down and at least 1: 999
  // gives 1, 1000 gives 2, and 499 is raised from 0 to 1.
  for (const Case& c : {Case{640, 480, 1}, Case{499, 10, 1}, Case{500, 200, 1}, Case{999, 999, 1}, Case{1000, 10, 2},
                        Case{3000, 2000, 6}, Case{10, 4000, 8}})
    EXPECT_EQ(game::TextureCompressionRate::TextureCompressionRatio(c.width, c.height), c.factor)
        << c.width << "x" << c.height;
}

using AddImageTest = EngineTest;

// The sample shows every readable picture, scaled down by whole factors; a very thin one keeps a pixel across.
TEST_F(AddImageTest, APictureIsShownScaledDownAndAThinOneKeepsAPixelAcross) {
  struct Case {
    int width, height, shownWidth, shownHeight;
  } cases[] = {{640, 480, 640, 480}, {3000, 2000, 500, 333}, {2600, 3, 520, 1}, {3, 2600, 1, 520}};
  // Both sides are divided by the same factor: 3000 x 2000 by 6 is 500 x 333, and 2600 x 3 by 5 is
  // 520 x 0, lifted to 520 x 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::string path = (folder.root / "picture.png").string();
    engine::Picture picture(c.width, c.height, std::vector<uint8_t>(size_t(c.width) * size_t(c.height) * 4, 200));
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadImage opens it.
    std::ofstream(path, std::ios::binary) << engine::EncodePng(picture);
    engine::SceneObject& frame = world().CreateObject("Frame");
    engine::Image& image = frame.AddComponent<engine::Image>();
    game::AddImage& sample = frame.AddComponent<game::AddImage>();
    auto load = sample.LoadImage(path, &image);
    Frames(2);
    ASSERT_TRUE(load.IsDone());
    ASSERT_TRUE(sample.Shown());
    ASSERT_TRUE(image.GetPicture());
    EXPECT_EQ(image.GetPicture()->Width(), c.shownWidth);
    EXPECT_EQ(image.GetPicture()->Height(), c.shownHeight);
    world().Destroy(frame);
    Frames();
  }
}

}  // namespace
