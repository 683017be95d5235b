/*
 * Draws canvases with a real renderer, reads the screen back and checks single pixels, so layout,
 * batching, clipping, blending and texture upload are tested together. A typical test takes a GL
 * context or skips, adds a camera and a canvas to the fixture's world, sets the renderer's screen
 * size, then calls Draw, which runs a frame before rendering. The size has to be set before that
 * frame, because screen canvases lay out at it. Canvas coordinates go up from the bottom, while
 * the pixels read back are addressed by row from the top, so a shape anchored at the top shows in
 * the low rows.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/picture.h"
#include "engine/canvas/raw_image.h"
#include "engine/device/graphics_context.h"
#include "engine/render/camera.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace {
using namespace engine;
using engine::testing::At;
using engine::testing::Rgb;
using engine::testing::TryContext;

class CanvasDraw : public CanvasTest {
 protected:
  /// A camera that clears to `background` and sees nothing but what a test adds.
  Camera& PlainCamera(glm::vec4 background = {0, 0, 1, 1}) {
    SceneObject& eye = world().CreateObject("Camera");
    // The camera looks along +z from here, so a smaller z is nearer to it: a box at z = -1 hides a
    // sign at z = 0.
    eye.GetTransform().SetLocalPosition({0, 0, -5});
    Camera& camera = eye.AddComponent<Camera>();
    camera._clear = ClearMode::Color;
    camera._backgroundColor = background;
    return camera;
  }

  /// A screen canvas in screen pixels: with no scaler one canvas unit is one pixel.
  SceneObject& PixelCanvas() {
    auto& o = world().CreateObject("Canvas");
    o.AddComponent<Rect>();
    o.AddComponent<Canvas>();
    return o;
  }

  /// A layout, then a draw, at the renderer's size.
  std::vector<uint8_t> Draw(Renderer& renderer) {
    Frames();
    renderer.Render();
    return renderer.ReadScreen();
  }
};

TEST_F(CanvasDraw, APanelCoversTheSceneWhereItIsAndOnlyThere) {
  // The context is declared before the renderer, so it is destroyed after it and stays alive for
  // as long as the renderer does.
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  PlainCamera();
  auto& root = MakeCanvas();
  Picture(Element(root, "Panel", {0.25f, 0.5f}, {0.75f, 1}, {0, 0}, {0, 0}), {1, 0, 0, 1});
  Renderer renderer(engine);
  renderer.SetScreenSize(64, 32);
  // Checked before a frame has run: setting the renderer's size is enough to tell the canvas
  // system.
  EXPECT_EQ(canvas().ScreenSize(), glm::vec2(64, 32)) << "screen canvases lay out at the size drawn";
  const auto pixels = Draw(renderer);
  // The panel is the top half of the middle half: x 16..48, rows 0..16 from the top.
  for (auto [x, y] : {std::pair{17, 1}, {32, 8}, {46, 14}}) {
    const Rgb c = At(pixels, 64, x, y);
    EXPECT_TRUE(c.r == 255 && c.g == 0 && c.b == 0) << "panel at " << x << "," << y << ": " << c.r << " " << c.b;
  }
  // The first three points lie 2 pixels beyond the left, right and lower edges of the panel, so a
  // panel misplaced or stretched by a few pixels fails here; the last is far from it, near a
  // corner.
  for (auto [x, y] : {std::pair{14, 8}, {50, 8}, {32, 18}, {2, 30}}) {
    const Rgb c = At(pixels, 64, x, y);
    EXPECT_TRUE(c.r == 0 && c.b == 255) << "scene at " << x << "," << y << ": " << c.r << " " << c.b;
  }
  EXPECT_EQ(renderer.LastDrawCalls(), 1) << "a cleared camera with nothing to draw, then one canvas batch";
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(CanvasDraw, HalfTransparentShapesBlendAndGroupsFade) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  // On black the background adds nothing, so a channel reads as colour times alpha: 255 * 0.5 is
  // about 128 for the white half, and 255 * 0.25 about 64 for the red group. The tolerance of 2
  // leaves room for rounding.
  PlainCamera({0, 0, 0, 1});
  auto& root = PixelCanvas();
  Picture(Element(root, "Half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}), {1, 1, 1, 0.5f});
  auto& group = Element(root, "Group", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
  // The picture on the group's own object is opaque, so the fading measured below comes from the
  // group's alpha alone.
  group.AddComponent<CanvasGroup>().SetAlpha(0.25f);
  Picture(group, {1, 0, 0, 1});
  Renderer renderer(engine);
  renderer.SetScreenSize(32, 8);
  const auto pixels = Draw(renderer);
  const Rgb half = At(pixels, 32, 4, 4), faded = At(pixels, 32, 28, 4);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_NEAR(half.g, 128, 2);
  EXPECT_NEAR(faded.r, 64, 2);
  EXPECT_EQ(faded.g, 0);
}

TEST_F(CanvasDraw, AClippedChildDoesNotDrawOutsideItsMask) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  PlainCamera();
  auto& root = PixelCanvas();
  // A mask over x 10..30 of a 64 x 16 screen; its child runs from x 0 to 40, across both edges.
  auto& mask = Element(root, "Mask", {0, 0}, {0, 1}, {10, 0}, {20, 0}, {0, 0.5f});
  mask.AddComponent<RectMask>();
  // The position counts from the mask's left edge, so -10 puts the child at x = 10 - 10 = 0, and
  // its width of 40 takes it to 40.
  Picture(Element(mask, "Child", {0, 0}, {0, 1}, {-10, 0}, {40, 0}, {0, 0.5f}), {0, 1, 0, 1});
  Renderer renderer(engine);
  renderer.SetScreenSize(64, 16);
  const auto pixels = Draw(renderer);
  // The clip has to travel with the batch. at() throws on an empty list, so a canvas that made no
  // batch fails the test rather than reading out of range.
  ASSERT_TRUE(canvas().DrawLists().at(0).batches.at(0).clip.has_value());
  // Both edges fall on whole pixels, so the colours are compared exactly: column 10 is the first
  // green one, 29 the last.
  for (int x = 0; x < 64; ++x) {
    const bool inside = x >= 10 && x < 30;
    const Rgb c = At(pixels, 64, x, 8);
    EXPECT_EQ(c.g, inside ? 255 : 0) << "column " << x;
    EXPECT_EQ(c.b, inside ? 0 : 255) << "column " << x;
  }
}

/// An orthographic camera 4 m wide sees a world canvas 2 m wide at z = 0, with a box in front of its left part.
TEST_F(CanvasDraw, AWorldCanvasIsHiddenBehindWhatIsInFrontAndClippedByItsMask) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  Camera& camera = PlainCamera();
  // Orthographic size is half the view's height: 2 gives 4 m over 64 pixels, hence 16 pixels a
  // metre.
  camera._projection = Projection::Orthographic;
  camera._orthographicSize = 2;
  auto material = std::make_unique<Material>();
  material->_color = {1, 1, 1, 1};
  SceneObject& box = world().CreateObject("Box");
  box.GetTransform().SetLocalPosition({-0.5f, 0, -1});
  box.GetTransform().SetLocalScale(glm::vec3(0.5f));
  box.AddComponent<MeshFilter>();
  // The renderer component gets a plain pointer, so the unique_ptr remains the owner and must live
  // until the draw is done.
  box.AddComponent<MeshRenderer>().SetMaterial(material.get());

  auto& sign = world().CreateObject("Sign");
  sign.AddComponent<Rect>().SetSizeDelta({2, 2});
  sign.AddComponent<Canvas>().SetMode(RenderMode::World);
  sign.AddComponent<RectMask>();
  // From the sign's left edge to 1 m beyond its right one.
  Picture(Element(sign, "Face", {0, 0}, {0, 1}, {0, 0}, {3, 0}, {0, 0.5f}), {1, 0, 0, 1});
  Renderer renderer(engine);
  renderer.SetScreenSize(64, 64);
  const auto pixels = Draw(renderer);
  // Columns: 16 px a metre, x = 0 at column 32.
  const Rgb face = At(pixels, 64, 44, 32), occluded = At(pixels, 64, 24, 32), clipped = At(pixels, 64, 56, 32),
            beside = At(pixels, 64, 8, 32);
  EXPECT_EQ(face.r, 255);
  EXPECT_EQ(face.b, 0);
  // Two checks tell the box from both other candidates. The sign would give r = 255 and b = 0,
  // which fails the first; the blue background passes it but has no green, so it fails the second.
  EXPECT_LT(occluded.r, occluded.b + 30) << "the box in front, not the red sign";
  EXPECT_GT(occluded.g, 40);
  EXPECT_EQ(clipped.r, 0) << "the face beyond the mask";
  EXPECT_EQ(clipped.b, 255);
  EXPECT_EQ(beside.b, 255);
}

/// Glyphs drawn at their on-screen size show their atlas texels one for one, wherever the label stands.
TEST_F(CanvasDraw, GlyphsShowTheirTexelsUnblurred) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  PlainCamera({0, 0, 0, 1});
  auto& root = PixelCanvas();
  // The fractional position is deliberate: without snapping to whole pixels the glyphs would be
  // filtered between texels and differ from the atlas.
  auto& text = Element(root, "Text", {0, 0}, {0, 0}, {10.37f, 6.61f}, {180, 40}, {0, 0});
  auto& label = text.AddComponent<Label>();
  label.SetText("Hag 17%");
  label.SetSize(23);
  Renderer renderer(engine);
  const int w = 200, h = 60;
  renderer.SetScreenSize(w, h);
  const auto pixels = Draw(renderer);

  const CanvasDrawList& list = canvas().DrawLists().at(0);
  const ImageData& page = *list.batches.at(0).texture;
  int glyphs = 0, inked = 0;
  // Four vertices make one quad, so the step is 4 and the opposite corners are at q and q + 2.
  for (size_t q = 0; q + 3 < list.vertices.size(); q += 4) {
    const CanvasVertex& bl = list.vertices[q];      // bottom-left
    const CanvasVertex& tr = list.vertices[q + 2];  // top-right
    if (bl.uv == tr.uv) continue;                   // a plain shape
    ++glyphs;
    ASSERT_EQ(bl.position, glm::round(bl.position)) << "glyph " << glyphs << " stands on whole pixels";
    const glm::ivec2 lo(bl.position), hi(tr.position);
    // The left u and the top v give the glyph's top-left texel on the page. Rounding removes the
    // float error of scaling them back to texels.
    const glm::ivec2 texel(glm::round(glm::vec2(bl.uv.x, tr.uv.y) * glm::vec2(page.width, page.height)));
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x) {
        // Page rows run down while y runs up. For a glyph from y = 10 to 30, y = 29 reads its
        // first texel row and y = 10 its twentieth. The fourth channel holds the coverage, which
        // on black is also the brightness seen.
        const int coverage = page.At(texel.x + x - lo.x, texel.y + hi.y - 1 - y)[3];
        const Rgb seen = At(pixels, w, x, h - 1 - y);
        inked += coverage > 0;
        ASSERT_NEAR(seen.g, coverage, 2) << "glyph " << glyphs << " at pixel " << x << "," << y;
      }
  }
  // "Hag 17%" has seven characters, and the space makes no textured quad.
  EXPECT_EQ(glyphs, 6);
  // Guards against a pass on blank texels, where a coverage of 0 would match a black screen
  // everywhere.
  EXPECT_GT(inked, 100);
}

TEST_F(CanvasDraw, AScreenOfManyImagesAndLabelsAddsOneDrawCall) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  auto op = engine.catalogue().LoadScene("scenes/render_sample", false);
  // Loading goes on over frames. The limit of 10 turns a load that never ends into a failure
  // instead of a hang.
  for (int i = 0; i < 10 && !op->IsDone(); ++i) Frames();
  ASSERT_TRUE(op->Succeeded()) << op->Error();
  Renderer renderer(engine);
  renderer.SetScreenSize(540, 960);
  renderer.Render();
  // Taken before the canvas exists, so the difference at the end is the canvas's share alone.
  const int sceneCalls = renderer.LastDrawCalls();
  renderer.TakeStats();

  auto& root = MakeCanvas({540, 960});
  const char* sprites[] = {"sprites/panel", "sprites/button_round", "sprites/icon_star", ""};
  for (int i = 0; i < 100; ++i) {
    // Ten cards a row, 100 apart and 90 wide, so neighbours do not overlap. Card 37 is in column
    // 7, row 3: x = -450 + 700 = 250, y = -900 + 540 = -360.
    auto& card = Box(root, "Card", {-450 + (i % 10) * 100.0f, -900 + (i / 10) * 180.0f}, {90, 90});
    Picture(card, glm::vec4(1), sprites[i % 4]);
    auto& label = Element(card, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0}).AddComponent<Label>();
    // Images and text alternate from card to card, and the tag changes colour inside a label;
    // neither may split the batch.
    label.SetText("<color=#ffcc00>Lv</color> " + std::to_string(i));
    label.SetSize(28);
  }
  Draw(renderer);
  EXPECT_EQ(canvas().DrawCallCount(), 1u);
  EXPECT_EQ(renderer.LastDrawCalls(), sceneCalls + 1);
  EXPECT_LE(renderer.TakeStats().drawCallsMax, 20);
}

/// A picture that joins the atlas after its page was first uploaded still shows: the page is sent again.
TEST_F(CanvasDraw, APageIsUploadedAgainWhenItChanges) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  PlainCamera({0, 0, 0, 1});
  auto& root = PixelCanvas();
  Picture(Element(root, "Plain", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}), {0, 1, 0, 1});
  Renderer renderer(engine);
  renderer.SetScreenSize(64, 32);
  Draw(renderer);
  // Read between the two draws, so the growth checked below can only come from the star.
  const uint64_t version = canvas().Textures().at(0)->version;

  Picture(Element(root, "Star", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}), glm::vec4(1), "sprites/icon_star");
  const auto pixels = Draw(renderer);
  ASSERT_GT(canvas().Textures().at(0)->version, version);
  const Rgb star = At(pixels, 64, 48, 18);
  EXPECT_GT(star.r, 200) << "the star's yellow middle";
  EXPECT_GT(star.g, 150);
  EXPECT_LT(star.b, 120);
  // The shape that was there first must survive the second upload.
  EXPECT_EQ(At(pixels, 64, 8, 16).g, 255);
}

/// Pictures made at run time are drawn outside the atlas, and each new one shows its own pixels.
TEST_F(CanvasDraw, APictureMadeAtRunTimeShowsAndItsSuccessorShowsItsOwnPixels) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  PlainCamera({0, 0, 0, 1});
  auto& root = PixelCanvas();
  Image& image = Picture(Element(root, "Photo", {0, 0}, {1, 1}, {0, 0}, {0, 0}), glm::vec4(1));
  // Makes a 4 x 4 opaque picture of one colour. The class needs its namespace here, since plain
  // Picture names the helper that returns an Image.
  auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    return std::make_shared<engine::Picture>(4, 4, std::move(rgba));
  };
  Renderer renderer(engine);
  renderer.SetScreenSize(16, 16);
  image.SetPicture(solid(255, 0, 0));
  Rgb c = At(Draw(renderer), 16, 8, 8);
  EXPECT_TRUE(c.r == 255 && c.g == 0 && c.b == 0) << c.r << " " << c.g << " " << c.b;
  for (int i = 0; i < 4; ++i) {
    // The old picture goes first, so the new one may well take its place in memory.
    image.SetPicture(nullptr);
    // Gives 60, 120, 180 and 240, which fit in a byte. A different green each round means that a
    // texture left over from an earlier picture fails the check.
    const uint8_t g = static_cast<uint8_t>(60 * (i + 1));
    image.SetPicture(solid(0, g, 255));
    c = At(Draw(renderer), 16, 8, 8);
    EXPECT_TRUE(c.r == 0 && c.g == g && c.b == 255) << i << ": " << c.r << " " << c.g << " " << c.b;
  }
  image.SetPicture(nullptr);
  c = At(Draw(renderer), 16, 8, 8);
  EXPECT_TRUE(c.r == 255 && c.g == 255 && c.b == 255) << "a plain white image again";
}

}  // namespace

/// A second camera draws a red box over green into a texture, the box in the upper half of its view; a raw image over
/// the left half of the screen shows that picture upright, and the rest is the screen camera's blue.
TEST_F(CanvasDraw, ARawImageShowsACamerasPictureUpright) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  PlainCamera();
  auto material = std::make_unique<Material>();
  material->_color = {1, 0, 0, 1};
  material->_properties.SetColor("emission", {1, 0, 0, 1});
  SceneObject& box = world().CreateObject("Box");
  box.SetLayer(3);
  // Far to the side of the screen camera at x = 0, so the box reaches the screen through the raw
  // image only.
  box.GetTransform().SetLocalPosition({100, 0.5f, 0});
  box.GetTransform().SetLocalScale({4, 1, 1});
  box.AddComponent<MeshFilter>();
  box.AddComponent<MeshRenderer>().SetMaterial(material.get());
  RenderTexture texture(16, 16, 1);
  SceneObject& eye = world().CreateObject("Preview Camera");
  eye.GetTransform().SetLocalPosition({100, 0, -5});
  Camera& preview = eye.AddComponent<Camera>();
  preview._projection = Projection::Orthographic;
  // The view spans y = -1 to 1 and the box y = 0 to 1, its upper half. The square texture makes
  // the view 2 m wide as well, so the 4 m box fills it from side to side.
  preview._orthographicSize = 1;
  preview._clear = ClearMode::Color;
  preview._backgroundColor = {0, 1, 0, 1};
  // Bit 3 matches the box's layer.
  preview._cullingMask = 1u << 3;
  preview.SetTarget(&texture);
  auto& root = PixelCanvas();
  Element(root, "Preview", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}).AddComponent<RawImage>().SetTexture(&texture);
  Renderer renderer(engine);
  renderer.SetScreenSize(32, 32);
  // One draw is enough: the preview's picture must be ready by the time the canvas shows it.
  const auto pixels = Draw(renderer);
  // The image covers columns 0 to 16. Rows 8 and 24 are the middles of its upper and lower halves,
  // so a picture turned upside down would swap red and green.
  const Rgb top = At(pixels, 32, 8, 8), bottom = At(pixels, 32, 8, 24), right = At(pixels, 32, 24, 16);
  EXPECT_GT(top.r, 200) << "the box, in the top half of the picture";
  EXPECT_LT(top.g, 60);
  EXPECT_GT(bottom.g, 200) << "the preview's background";
  EXPECT_EQ(right.b, 255) << "the screen camera beside the image";
  EXPECT_EQ(right.g, 0);
}
