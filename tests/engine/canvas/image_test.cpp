/*
 * Checks the geometry and texture coordinates that images produce, and the sprites behind them.
 * Most tests put one image on a canvas, run a frame and measure the first draw list; the list must
 * be read again after a setting changes and another frame has run. The sprite test asks the cache
 * directly and looks at the pixels of its atlas page.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/sprites.h"
#include "engine/core/log.h"

namespace {

using engine::FillMethod;
using engine::FillOrigin;
using engine::ImageType;

class CanvasImage : public CanvasTest {
 protected:
  /// Area covered by the triangles of the last build, in screen pixels.
  float CoveredArea() {
    // Half the cross product of two edges is a triangle's area, and abs makes the winding
    // irrelevant. The whole list is summed, so the canvas must hold just the image under test, and
    // overlapping triangles would count twice.
    float area = 0;
    const auto& l = canvas().DrawLists().at(0);
    for (size_t i = 0; i < l.indices.size(); i += 3) {
      const glm::vec2 a = l.vertices[l.indices[i]].position, b = l.vertices[l.indices[i + 1]].position,
                      c = l.vertices[l.indices[i + 2]].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
};

TEST_F(CanvasImage, AFilledImageCoversItsFillAmount) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
  } cases[] = {
      {FillMethod::Horizontal, FillOrigin::Origin0, 0.5f}, {FillMethod::Horizontal, FillOrigin::Origin1, 0.25f},
      {FillMethod::Vertical, FillOrigin::Origin0, 0.5f},   {FillMethod::Radial360, FillOrigin::Origin2, 0.5f},
      {FillMethod::Radial360, FillOrigin::Origin0, 0.25f}, {FillMethod::Radial360, FillOrigin::Origin3, 0.75f},
      {FillMethod::Radial360, FillOrigin::Origin0, 0},     {FillMethod::Radial360, FillOrigin::Origin1, 1},
  };
  auto& root = MakeCanvas();
  auto& image = Picture(Box(root, "Bar", {0, 0}, {400, 200}), glm::vec4(1), "sprites/button_round");
  image.SetImageType(ImageType::Filled);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << static_cast<int>(c.origin) << " "
                                    << c.amount);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    Frames();
    // The box covers 80000 square pixels, so an amount of 0.25 should leave 20000, whichever
    // method and origin cut it.
    EXPECT_NEAR(CoveredArea(), 400 * 200 * c.amount, 1);
  }
  // A horizontal half from the left: the right edge is the middle, and the texture is cut with it.
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillOrigin(FillOrigin::Origin0);
  image.SetFillAmount(1);
  Frames();
  // Vertices 0 and 1 are the two ends of the bottom edge, so their difference is the width of the
  // texture shown. It is copied as a number before the next frame builds the list again.
  const float fullSpan = canvas().DrawLists().at(0).vertices[1].uv.x - canvas().DrawLists().at(0).vertices[0].uv.x;
  image.SetFillAmount(0.5f);
  Frames();
  const auto& l = canvas().DrawLists().at(0);
  // The box runs from 340 to 740 on a screen 1080 wide, so half of it ends at 540.
  EXPECT_FLOAT_EQ(l.vertices[1].position.x, 540);
  EXPECT_NEAR(l.vertices[1].uv.x - l.vertices[0].uv.x, fullSpan / 2, 1e-6f);
}

TEST_F(CanvasImage, ASlicedImageKeepsItsBordersAndStretchesItsMiddle) {
  auto& root = MakeCanvas();
  auto& image = Picture(Box(root, "Panel", {0, 0}, {600, 300}), glm::vec4(1), "sprites/panel");
  image.SetImageType(ImageType::Sliced);
  image.SetBorder(glm::vec4(32));
  Frames();
  const auto& l = canvas().DrawLists().at(0);
  // Three columns by three rows make nine quads of six indices each.
  ASSERT_EQ(l.indices.size(), 9u * 6);
  // The bottom-left quad is the 32 px corner; the middle quad spans the rest.
  const glm::vec2 corner = l.vertices[l.indices[2]].position - l.vertices[l.indices[0]].position;
  EXPECT_EQ(corner, glm::vec2(32, 32));
  // Quad 4 is the centre of the grid, and its first and third indices are opposite corners.
  const glm::vec2 middle = l.vertices[l.indices[4 * 6 + 2]].position - l.vertices[l.indices[4 * 6]].position;
  EXPECT_EQ(middle, glm::vec2(600 - 64, 300 - 64));
  // Smaller than its borders: they shrink to share the size.
  image.GetComponent<engine::Rect>()->SetSizeDelta({40, 300});
  Frames();
  const auto& s = canvas().DrawLists().at(0);
  const glm::vec2 small = s.vertices[s.indices[2]].position - s.vertices[s.indices[0]].position;
  // Two borders of 32 do not fit in a width of 40, so each gets 20. The height of 300 has room for
  // both, so it keeps 32.
  EXPECT_EQ(small, glm::vec2(20, 32));
}

TEST_F(CanvasImage, PreservingAspectFitsThePictureInsideItsRect) {
  auto& root = MakeCanvas();
  auto& image = Picture(Box(root, "Icon", {0, 0}, {400, 200}), glm::vec4(1), "sprites/icon_star");
  image.SetPreserveAspect(true);
  Frames();
  const auto& l = canvas().DrawLists().at(0);
  ASSERT_EQ(l.vertices.size(), 4u);
  // The box spans 340 to 740 by 860 to 1060; a square of its height, centred, spans 440 to 640.
  EXPECT_EQ(l.vertices[0].position, glm::vec2(440, 860));  // a 200 x 200 square at the centre
  EXPECT_EQ(l.vertices[2].position, glm::vec2(640, 1060));
}

TEST_F(CanvasImage, DrawingsAreRasterisedAtTheSizeTheyAreShown) {
  auto& sprites = canvas().GetSprites();
  EXPECT_EQ(sprites.NaturalSize("sprites/icon_star"), glm::vec2(96, 96));
  const auto& big = sprites.Get("sprites/icon_star", {320, 320});
  // The raster may be somewhat larger than asked but not smaller, so the picture is never
  // stretched up.
  EXPECT_GE(big.size.x, 320);
  EXPECT_LT(big.size.x, 350);
  // Comparing addresses shows that the second request returned the stored sprite, not an equal
  // copy.
  EXPECT_EQ(&sprites.Get("sprites/icon_star", {310, 310}), &big);  // the same bucket is shared
  const auto& small = sprites.Get("sprites/icon_star", {150, 150});
  EXPECT_GE(small.size.x, 150);
  EXPECT_LT(small.size.x, 165);
  // The picture has colour where the star is and is clear in its corners.
  const auto* page = big.page;
  // Turns the texture coordinate back into a pixel position. The width scales both axes, which
  // relies on a square page.
  const glm::ivec2 at(glm::round(big.uvMin * float(page->width)));
  // Component 3 is alpha; one pixel in from the corner is still outside the star.
  EXPECT_EQ(page->At(at.x + 1, at.y + 1)[3], 0);
  const auto* centre = page->At(at.x + big.size.x / 2, at.y + big.size.y / 2);
  EXPECT_EQ(centre[3], 255);
  EXPECT_GT(centre[0], 200);  // yellow
}

TEST_F(CanvasImage, AMissingSpriteIsLoggedOnceAndDrawsNothing) {
  auto& root = MakeCanvas();
  Picture(Box(root, "Broken", {0, 0}, {100, 100}), glm::vec4(1), "sprites/nowhere");
  Frames(3);
  // Three frames ask for the sprite, yet the count stays at one, so the failure is remembered
  // between frames.
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_TRUE(canvas().DrawLists().at(0).indices.empty());
}

}  // namespace
