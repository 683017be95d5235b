#include <gtest/gtest.h>

#include "engine/canvas/picture.h"
#include "support/engine_test.h"
#include "support/gallery_fixture.h"

namespace {

using game::testing::Halves;

std::vector<uint8_t> PixelAt(const engine::DecodedPicture& p, int x, int y) {
  const uint8_t* at = p.rgba.data() + (static_cast<size_t>(y) * p.width + x) * 4;
  return {at[0], at[1], at[2], at[3]};
}

using PictureTest = EngineTest;

TEST_F(PictureTest, APngRoundTripKeepsEveryPixel) {
  auto picture = Halves(6, 4);
  const std::string png = engine::EncodePng(*picture);
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(engine::ReadPictureSize(png), glm::ivec2(6, 4));
  engine::DecodedPicture back = engine::DecodePicture(png);
  ASSERT_TRUE(back.error.empty()) << back.error;
  EXPECT_EQ(back.width, 6);
  EXPECT_EQ(back.height, 4);
  EXPECT_EQ(back.rgba, picture->Data().pixels);
}

TEST_F(PictureTest, BadBytesAreRefusedWithAReason) {
  const std::string png = engine::EncodePng(*Halves(64, 64));
  // A header that declares 60000 x 60000 pixels: refused before any pixel is decoded.
  std::string huge = png.substr(0, 33);
  huge[16] = 0, huge[17] = 0, huge[18] = char(0xEA), huge[19] = 0x60;
  huge[20] = 0, huge[21] = 0, huge[22] = char(0xEA), huge[23] = 0x60;
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "empty"},
      {"noise", "not a picture at all, just words", "not a PNG or JPEG"},
      {"halved", png.substr(0, png.size() / 2), "cannot be decoded"},
      {"huge", huge, "too large"},
  };
  for (const auto& c : cases) {
    engine::DecodedPicture d = engine::DecodePicture(c.bytes);
    EXPECT_TRUE(d.rgba.empty()) << c.name;
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.name << ": " << d.error;
    EXPECT_EQ(std::move(d).ToPicture(), nullptr) << c.name;
  }
}

TEST(PictureSize, AJpegDeclaresItsSizeInItsFrameHeader) {
  // Start of image, an application segment of 4 bytes, then a baseline frame of 300 x 200.
  const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x4A\x46\xFF\xC0\x00\x11\x08\x00\xC8\x01\x2C\x03", 18);
  EXPECT_EQ(engine::ReadPictureSize(jpeg), glm::ivec2(300, 200));
  EXPECT_EQ(engine::ReadPictureSize(jpeg.substr(0, 12)), std::nullopt);  // cut before the size
}

TEST_F(PictureTest, DecodingShrinksToTheAskedSide) {
  engine::PictureLimits limits;
  limits.shrinkTo = 50;
  engine::DecodedPicture d = engine::DecodePicture(engine::EncodePng(*Halves(200, 100)), limits);
  EXPECT_EQ(d.width, 50);
  EXPECT_EQ(d.height, 25);
  EXPECT_EQ(PixelAt(d, 5, 10), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(d, 45, 10), (std::vector<uint8_t>{0, 0, 255, 255}));
}

TEST_F(PictureTest, ResamplingCutsAveragesAndLaysTransparencyOverTheBackground) {
  auto halves = Halves(8, 2);
  // The left quarter alone is all red, whatever the target size.
  engine::DecodedPicture left = engine::Resample(halves->Data(), {{0, 0}, {2, 2}}, 8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(PixelAt(left, x, y), (std::vector<uint8_t>{255, 0, 0, 255}));
  // The whole picture shrunk to one pixel is the mean of red and blue.
  engine::DecodedPicture one = engine::Resample(halves->Data(), {{0, 0}, {8, 2}}, 1, 1);
  EXPECT_NEAR(PixelAt(one, 0, 0)[0], 128, 1);
  EXPECT_NEAR(PixelAt(one, 0, 0)[2], 128, 1);
  // A transparent picture, and a cut reaching past the picture, show the opaque grey background.
  engine::Picture clear(2, 2, std::vector<uint8_t>(16, 0));
  engine::DecodedPicture grey = engine::Resample(clear.Data(), {{-2, -2}, {4, 4}}, 3, 3, {0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(PixelAt(grey, 1, 1), (std::vector<uint8_t>{128, 128, 128, 255}));
  EXPECT_EQ(PixelAt(grey, 0, 0), (std::vector<uint8_t>{128, 128, 128, 255}));
}

TEST_F(PictureTest, AnOvalCutClearsTheCornersAndKeepsTheMiddle) {
  auto picture = Halves(40, 20);
  auto oval = engine::OvalCut(*picture);
  const engine::ImageData& d = oval->Data();
  ASSERT_EQ(oval->Size(), glm::ivec2(40, 20));
  EXPECT_EQ(d.At(0, 0)[3], 0);
  EXPECT_EQ(d.At(39, 19)[3], 0);
  EXPECT_EQ(d.At(2, 2)[3], 0);  // inside the box, outside the ellipse
  EXPECT_EQ(d.At(10, 10)[3], 255);
  EXPECT_EQ(d.At(20, 1)[3], 255);  // the ellipse touches the box's sides
  EXPECT_EQ(d.At(1, 10)[3], 255);
  EXPECT_EQ(d.At(30, 10)[2], 255);              // the colour stays
  EXPECT_EQ(picture->Data().At(0, 0)[3], 255);  // the source is left as it was
  // The edge is soft: some pixels are neither clear nor opaque.
  int partial = 0;
  for (int x = 0; x < 40; ++x)
    if (const uint8_t a = d.At(x, 2)[3]; a > 0 && a < 255) ++partial;
  EXPECT_GT(partial, 0);
}

TEST_F(PictureTest, EveryPictureHasItsOwnVersion) {
  auto a = Halves(2, 2);
  auto b = Halves(2, 2);
  EXPECT_NE(a->Data().version, b->Data().version);
  EXPECT_THROW(engine::Picture(2, 2, std::vector<uint8_t>(3)), std::invalid_argument);
}

}  // namespace
