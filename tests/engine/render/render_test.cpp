#include <array>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/content/catalogue.h"
#include "engine/device/graphics_context.h"
#include "engine/render/camera.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using engine::testing::At;
using engine::testing::Rgb;
using engine::testing::TryContext;

/// The game's own content, with the render sample scene and the shaders.
class RenderTest : public EngineTest {
 protected:
  RenderTest() : EngineTest(GameContent()) {}

  /// Three unit boxes 1.5 m apart along x, at the centre of a 96x32 screen seen from a camera 3 m back that clears
  /// to black.
  std::array<MeshRenderer*, 3> BoxRow(std::array<Material*, 3> materials) {
    std::array<MeshRenderer*, 3> boxes{};
    for (int i = 0; i < 3; ++i) {
      SceneObject& o = world().CreateObject("Box");
      o.GetTransform().SetLocalPosition({(static_cast<float>(i) - 1) * 1.5f, 0, 0});
      o.AddComponent<MeshFilter>();
      boxes[i] = &o.AddComponent<MeshRenderer>();
      boxes[i]->SetMaterial(materials[i]);
    }
    SceneObject& eye = world().CreateObject("Camera");
    eye.GetTransform().SetLocalPosition({0, 0, -3});
    Camera& camera = eye.AddComponent<Camera>();
    camera._clear = ClearMode::Color;
    camera._backgroundColor = {0, 0, 0, 1};
    Frames();
    return boxes;
  }
};

TEST_F(RenderTest, TheSampleSceneShowsSkyAboveAndShapesOnTheGround) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  auto op = engine.catalogue().LoadScene("scenes/render_sample", false);
  for (int i = 0; i < 10 && !op->IsDone(); ++i) Frames();
  ASSERT_TRUE(op->Succeeded()) << op->Error();

  Renderer renderer(engine);
  renderer.SetScreenSize(64, 64);
  renderer.Render();
  const std::vector<uint8_t> pixels = renderer.ReadScreen();
  ASSERT_EQ(pixels.size(), 64u * 64u * 4u);
  EXPECT_GT(renderer.LastDrawCalls(), 1);

  std::set<uint32_t> colours;
  for (size_t i = 0; i < pixels.size(); i += 4)
    colours.insert(static_cast<uint32_t>(pixels[i]) << 16 | static_cast<uint32_t>(pixels[i + 1]) << 8 | pixels[i + 2]);
  EXPECT_GT(colours.size(), 50u) << "the picture is nearly uniform";
  for (int x = 0; x < 64; x += 8) {
    const Rgb sky = At(pixels, 64, x, 0), ground = At(pixels, 64, x, 63);
    EXPECT_GT(sky.b, sky.r + 40) << "the top row is sky blue, at x " << x;
    EXPECT_GT(ground.g, ground.b + 40) << "the bottom row is grass, at x " << x;
  }
  EXPECT_EQ(Log::ErrorCount(), 0);
}

/// Three boxes in a row with one red material: one plain, one with its colour overridden, one with an emission.
TEST_F(RenderTest, OverridesChangeOnlyTheRendererThatHoldsThem) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  auto material = std::make_unique<Material>();
  material->_color = {0.9f, 0.1f, 0.1f, 1};
  const auto boxes = BoxRow({material.get(), material.get(), material.get()});
  boxes[1]->SetColor({0.1f, 0.1f, 0.9f, 1});
  boxes[2]->Overrides().SetColor("emission", {0, 0.8f, 0, 1});
  Frames();

  Renderer renderer(engine);
  renderer.SetScreenSize(96, 32);
  renderer.Render();
  const auto pixels = renderer.ReadScreen();
  // No sun: the boxes show their colour under ambient light, plus the emission.
  const Rgb plain = At(pixels, 96, 48 - 17, 16), blue = At(pixels, 96, 48, 16), glowing = At(pixels, 96, 48 + 17, 16);
  EXPECT_GT(plain.r, plain.b + 30);
  EXPECT_LT(plain.g, 40);
  EXPECT_GT(blue.b, blue.r + 30);
  EXPECT_GT(glowing.r, 60);
  EXPECT_GT(glowing.g, 150) << "the emission of the third box";
  // One call for the two boxes that differ in colour alone, one for the box with its own emission.
  EXPECT_EQ(renderer.LastDrawCalls(), 2);
}

/// Two boxes whose materials differ in their colour alone share a call and keep their colours; a third whose
/// material is glossier needs its own.
TEST_F(RenderTest, MaterialsThatDifferInColourAloneShareACall) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  Material red, blue, glossy;
  red._color = {0.9f, 0.1f, 0.1f, 1};
  blue._color = {0.1f, 0.1f, 0.9f, 1};
  glossy._color = red._color;
  glossy._properties.SetFloat("gloss", 0.8f);
  const auto boxes = BoxRow({&red, &blue, &glossy});

  Renderer renderer(engine);
  renderer.SetScreenSize(96, 32);
  renderer.Render();
  EXPECT_EQ(renderer.LastDrawCalls(), 2);
  const auto pixels = renderer.ReadScreen();
  const Rgb left = At(pixels, 96, 48 - 17, 16), middle = At(pixels, 96, 48, 16);
  EXPECT_GT(left.r, left.b + 30);
  EXPECT_GT(middle.b, middle.r + 30);

  boxes[1]->SetMaterial(&glossy);
  boxes[2]->SetMaterial(&blue);
  blue._properties.SetFloat("rim", 0.5f);
  Frames();
  renderer.Render();
  EXPECT_EQ(renderer.LastDrawCalls(), 3) << "red, glossy and the blue with a rim draw apart";
}

/// An orthographic camera that sees only layer 0 draws into a texture; the screen is not touched.
TEST_F(RenderTest, ACameraDrawsItsLayersIntoItsTargetTexture) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  auto material = std::make_unique<Material>();
  material->_color = {1, 1, 1, 1};
  for (int layer : {0, 5}) {
    SceneObject& o = world().CreateObject("Box");
    o.SetLayer(layer);
    o.GetTransform().SetLocalPosition({layer == 0 ? -1.0f : 1.0f, 0, 0});
    o.AddComponent<MeshFilter>();
    o.AddComponent<MeshRenderer>().SetMaterial(material.get());
  }
  RenderTexture texture(32, 16);
  SceneObject& eye = world().CreateObject("Camera");
  eye.GetTransform().SetLocalPosition({0, 0, -5});
  Camera& camera = eye.AddComponent<Camera>();
  camera._projection = Projection::Orthographic;
  camera._orthographicSize = 1;  // 2 m high, 4 m wide: each box is a quarter of the width
  camera._clear = ClearMode::Color;
  camera._backgroundColor = {0, 0, 1, 1};
  camera._cullingMask = 1u << 0;
  camera.SetTarget(&texture);
  Frames();

  Renderer renderer(engine);
  renderer.SetScreenSize(8, 8);
  renderer.Render();
  const auto pixels = renderer.ReadPixels(texture);
  ASSERT_EQ(pixels.size(), 32u * 16u * 4u);
  const Rgb seen = At(pixels, 32, 8, 8), hidden = At(pixels, 32, 24, 8), edge = At(pixels, 32, 1, 8);
  EXPECT_GT(seen.r, 80) << "the layer 0 box, lit by ambient light";
  EXPECT_EQ(hidden.r, 0) << "the layer 5 box is not in the mask";
  EXPECT_EQ(hidden.b, 255);
  EXPECT_EQ(edge.b, 255) << "an orthographic view shows nothing beyond 2 m left";
  // With no camera on the screen, it shows the default sky's horizon colour rather than what was there before.
  const Rgb screen = At(renderer.ReadScreen(), 8, 4, 4);
  const glm::vec3 horizon = Environment()._skyHorizon * 255.0f;
  EXPECT_NEAR(screen.r, horizon.x, 2);
  EXPECT_NEAR(screen.g, horizon.y, 2);
}

TEST_F(RenderTest, RoundShapesHaveCoarserDetailLevelsThatShareTheirMeshes) {
  auto filterOf = [&](PrimitiveShape shape, int segments, float radius = 0.1f) -> MeshFilter& {
    MeshFilter& f = world().CreateObject("Shape").AddComponent<MeshFilter>();
    f.SetShape(shape, {1, 1, 1}, radius);
    f._segments = segments;
    return f;
  };
  using S = PrimitiveShape;
  struct Case {
    S shape;
    int segments;
    float radius;
    std::vector<std::pair<S, int>> levels;  // the shape and segments each level is drawn as, finest first
  };
  const Case cases[] = {{S::Sphere, 0, 0.1f, {{S::Sphere, 0}, {S::Sphere, 12}, {S::Sphere, 6}}},
                        {S::Capsule, 0, 0.1f, {{S::Capsule, 0}, {S::Capsule, 12}, {S::Capsule, 6}}},
                        {S::Cylinder, 16, 0.1f, {{S::Cylinder, 16}, {S::Cylinder, 8}, {S::Cylinder, 6}}},
                        {S::Cone, 8, 0.1f, {{S::Cone, 8}, {S::Cone, 6}}},
                        {S::Sphere, 6, 0.1f, {{S::Sphere, 6}}},
                        {S::RoundedBox, 0, 0.1f, {{S::RoundedBox, 0}, {S::RoundedBox, 1}, {S::Box, 0}}},
                        {S::RoundedBox, 1, 0.1f, {{S::RoundedBox, 1}, {S::Box, 0}}},
                        {S::RoundedBox, 0, 0.0f, {{S::RoundedBox, 0}}},
                        {S::Box, 0, 0.1f, {{S::Box, 0}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(c.shape) << ", segments " << c.segments
                                      << ", radius " << c.radius);
    MeshFilter& filter = filterOf(c.shape, c.segments, c.radius);
    ASSERT_EQ(filter.DetailLevels(), static_cast<int>(c.levels.size()));
    EXPECT_EQ(filter.MeshKeyAt(0), filter.MeshKey());
    for (int level = 1; level < filter.DetailLevels(); ++level) {
      EXPECT_LT(filter.GetMesh(level).TriangleCount(), filter.GetMesh(level - 1).TriangleCount());
      // A coarser level is the shape as content would name it, and shares its device mesh.
      const auto [shape, segments] = c.levels[static_cast<size_t>(level)];
      const MeshFilter& named = filterOf(shape, segments, c.radius);
      EXPECT_EQ(filter.MeshKeyAt(level), named.MeshKey());
      EXPECT_EQ(filter.GetMesh(level).TriangleCount(), named.GetMesh().TriangleCount());
    }
    EXPECT_EQ(filter.MeshKeyAt(5), filter.MeshKeyAt(filter.DetailLevels() - 1)) << "levels past the last are the last";
  }
  // A ball of 0.5 m radius: 12 segments stray 17 mm from its outline, 6 segments 67 mm.
  const MeshFilter& ball = filterOf(S::Sphere, 0);
  EXPECT_EQ(ball.DetailLevelFor(100, 1), 0);
  EXPECT_EQ(ball.DetailLevelFor(50, 1), 1);
  EXPECT_EQ(ball.DetailLevelFor(50, 4), 2) << "a looser tolerance";
  EXPECT_EQ(ball.DetailLevelFor(10, 1), 2);
  MeshFilter& made = filterOf(S::Sphere, 0);
  made.SetMesh(std::make_shared<Mesh>(primitives::Sphere(0.5f)));
  EXPECT_EQ(made.DetailLevels(), 1) << "a mesh made in code keeps its one form";
  EXPECT_EQ(made.DetailLevelFor(1, 1), 0);
  made.SetShape(S::Sphere, {1, 1, 1});
  EXPECT_EQ(made.DetailLevels(), 3) << "until a shape takes its place";
}

/// A ball of 1 m at 3, 20 and 150 m from a camera 480 pixels high: about 86, 13 and 1.7 pixels across its radius.
TEST_F(RenderTest, FarRoundShapesAreDrawnWithFewerTriangles) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  auto material = std::make_unique<Material>();
  SceneObject& ball = world().CreateObject("Ball");
  MeshFilter& filter = ball.AddComponent<MeshFilter>();
  filter.SetShape(PrimitiveShape::Sphere, {1, 1, 1});
  ball.AddComponent<MeshRenderer>().SetMaterial(material.get());
  world().CreateObject("Camera").AddComponent<Camera>();  // at the origin, looking along +z
  Renderer renderer(engine);
  renderer.SetScreenSize(270, 480);
  const auto finest = static_cast<int64_t>(filter.GetMesh(0).TriangleCount());
  const std::pair<float, int> cases[] = {{3.0f, 0}, {20.0f, 1}, {150.0f, 2}};
  for (const auto& [distance, level] : cases) {
    SCOPED_TRACE(::testing::Message() << distance << " m");
    ball.GetTransform().SetLocalPosition({0, 0, distance});
    Frames();
    renderer.Render();
    EXPECT_EQ(renderer.LastTriangles(), static_cast<int64_t>(filter.GetMesh(level).TriangleCount()));
  }
  // A box has one form at any distance.
  filter.SetShape(PrimitiveShape::Box, {1, 1, 1});
  Frames();
  renderer.Render();
  EXPECT_EQ(renderer.LastTriangles(), 12);
  EXPECT_EQ(renderer.TakeStats().trianglesMax, finest) << "the most of one frame: the near ball's";
}

/// Rounded boxes of one material at 3 m and at 36 m, where their edges may be drawn in one segment: a far box alone
/// saves too few triangles to be worth a call of its own and is drawn with the near one, at its detail; ten far boxes
/// are worth their own call.
TEST_F(RenderTest, AFewFarShapesShareTheCallOfTheirNearKin) {
  auto context = TryContext();
  if (!context) GTEST_SKIP() << "no GL context can be made here";
  auto material = std::make_unique<Material>();
  auto box = [&](glm::vec3 at) -> MeshFilter& {
    SceneObject& o = world().CreateObject("Box");
    o.GetTransform().SetLocalPosition(at);
    MeshFilter& f = o.AddComponent<MeshFilter>();
    f.SetShape(PrimitiveShape::RoundedBox, {1, 1, 1}, 0.2f);
    o.AddComponent<MeshRenderer>().SetMaterial(material.get());
    return f;
  };
  const MeshFilter& near = box({0, 0, 3});
  box({0, 0, 36});
  world().CreateObject("Camera").AddComponent<Camera>()._clear = ClearMode::Color;  // no sky: boxes' calls alone
  Frames();
  Renderer renderer(engine);
  renderer.SetScreenSize(270, 480);
  renderer.Render();
  const auto finest = static_cast<int64_t>(near.GetMesh(0).TriangleCount());
  const auto oneSegment = static_cast<int64_t>(near.GetMesh(1).TriangleCount());
  EXPECT_EQ(renderer.LastDrawCalls(), 1);
  EXPECT_EQ(renderer.LastTriangles(), 2 * finest);

  for (int i = 1; i < 10; ++i) box({static_cast<float>(i % 5 - 2) * 2, static_cast<float>(i / 5) * 2, 36});  // all seen
  Frames();
  renderer.Render();
  EXPECT_EQ(renderer.LastDrawCalls(), 2);
  EXPECT_EQ(renderer.LastTriangles(), finest + 10 * oneSegment);
}

TEST_F(RenderTest, EffectivePropertiesAreTheMaterialsWithTheRenderersOnTop) {
  Material& red = engine.catalogue().LoadNow<Material>("materials/toy_red");
  ASSERT_NE(red.AllProperties().Float("gloss"), nullptr);
  EXPECT_FLOAT_EQ(*red.AllProperties().Float("gloss"), 0.6f);

  SceneObject& o = world().CreateObject("Box");
  auto& renderer = o.AddComponent<MeshRenderer>();
  renderer.SetMaterial(&red);
  renderer.Overrides().SetFloat("gloss", 0.1f);
  renderer.SetColor({0, 0, 1, 1});
  renderer.Overrides().SetTexture("texture", "pictures/dots.png");

  const MaterialProperties all = renderer.EffectiveProperties();
  EXPECT_FLOAT_EQ(*all.Float("gloss"), 0.1f);
  EXPECT_FLOAT_EQ(*all.Float("rim"), *red.AllProperties().Float("rim")) << "left alone, it comes from the material";
  EXPECT_EQ(*all.Color("color"), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(*all.Texture("texture"), "pictures/dots.png");
  // The shared material is untouched.
  EXPECT_FLOAT_EQ(*red.AllProperties().Float("gloss"), 0.6f);
  EXPECT_EQ(red._color, glm::vec4(0.93f, 0.27f, 0.25f, 1));
}

TEST(MaterialProperties, ReadNumbersColoursAndTexturesAndRefuseOtherValues) {
  ReadContext ctx(ReadContext::Mode::Content, "materials/test.json");
  MaterialProperties p;
  ReadValue(Json::parse(R"({"gloss": 0.5, "tint": [1, 0.5, 0], "edge": [0, 0, 0, 0.5], "texture": "a.png"})"), p, ctx);
  EXPECT_FLOAT_EQ(*p.Float("gloss"), 0.5f);
  EXPECT_EQ(*p.Color("tint"), glm::vec4(1, 0.5f, 0, 1)) << "three numbers are an opaque colour";
  EXPECT_EQ(*p.Color("edge"), glm::vec4(0, 0, 0, 0.5f));
  EXPECT_EQ(*p.Texture("texture"), "a.png");
  EXPECT_EQ(p.Float("tint"), nullptr);

  for (const char* bad : {R"({"gloss": true})", R"({"tint": [1, 2]})", R"([0.5])"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ReadValue(Json::parse(bad), p, ctx), ReadError);
  }
}

}  // namespace
