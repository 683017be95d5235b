/*
 * Loads a small scene with an orthographic fog camera, a LightingController and one revealer, lets
 * frames run, and then checks what the controller leaves behind: the mask bytes, the shader
 * globals and the saved file. Saving goes through the engine's file queue, so tests flush that
 * queue before they look at the disk. A test that needs a fresh controller unloads the scene, runs
 * a frame and loads again, with the rover inactive when only the file may clear texels.
 */
#include "presentation/lighting/lighting_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/file_writer.h"
#include "engine/render/shader_globals.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A fog camera over the 4 m square around the origin, an 8 x 8 mask and a revealer of radius 1 m at the origin.
class FogOfWarTest : public EngineTest {
 protected:
  // 8 x 8 texels of four bytes make 256 bytes, which is also the exact size of a saved mask.
  static constexpr size_t kMaskBytes = 8 * 8 * 4;

  // Writes the scene file anew and loads it. The three pointers belong to the scene just loaded,
  // so after an unload they must not be used until this has run again. Without the revealer the
  // rover is inactive, and the mask shows only what came from the saved file.
  void Load(bool revealer = true) {
    folder.WriteContent("scenes/fog", std::string(R"({ "objects": [
      { "name": "FogCamera", "active": false, "position": [0, 30, 0], "rotation": [90, 0, 0],
        "components": [{ "$type": "Camera", "_projection": "Orthographic", "_orthographicSize": 2 }] },
      { "name": "Lighting", "components": [
        { "$type": "LightingController", "_camera": "FogCamera", "_maskSize": 8, "_fogColor": [0.1, 0.2, 0.3, 1] }] },
      { "name": "Rover", "active": )") + (revealer ? "true" : "false") +
                                          R"(, "components": [{ "$type": "FogRevealer", "_radius": 1 }] } ] })");
    auto op = engine.catalogue().LoadScene("scenes/fog", false);
    // The bound turns a load that never finishes into a failed assertion instead of a hang.
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Frames();
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    scene = op->ResultScene();
    controller = Find("Lighting")->GetComponent<LightingController>();
    rover = Find("Rover");
  }
  // Looks at root objects only; an unknown name gives null.
  engine::SceneObject* Find(const std::string& name) {
    for (auto& root : scene->Roots())
      if (root->Name() == name) return root.get();
    return nullptr;
  }
  uint8_t Red(int x, int y) const {
    // Rows of 8 texels, four bytes each with red first: texel (7, 7) starts at byte (7 * 8 + 7) *
    // 4 = 252.
    return controller->Mask().rgba[(static_cast<size_t>(y) * 8 + static_cast<size_t>(x)) * 4];
  }
  // Returns a copy, so a mask kept for comparison does not change as more is revealed.
  std::vector<uint8_t> MaskBytes() const { return controller->Mask().rgba; }
  // -1 marks a global that was never set, which neither 0 nor 1 could tell apart.
  float Global(const char* name) const {
    const float* v = engine::ShaderGlobals::Current().Float(name);
    return v ? *v : -1;
  }

  engine::Scene* scene = nullptr;
  LightingController* controller = nullptr;
  engine::SceneObject* rover = nullptr;
};

TEST_F(FogOfWarTest, RevealedAreasStayRevealedAsTheRevealerMoves) {
  Load();
  // Texel centres 0.5 m apart from -1.75 m: those at +-0.25 m are fully clear, the corners hidden.
  EXPECT_EQ(Red(3, 4), 255);
  EXPECT_EQ(Red(4, 3), 255);
  EXPECT_EQ(Red(0, 0), 0);
  EXPECT_EQ(Red(7, 7), 0);
  // The centre of texel (7, 7) at 1.75 m is now about 0.35 m away, while texel (3, 4) is over 2 m
  // away and can only stay clear if the mask remembers it.
  rover->GetTransform().SetPosition({1.5f, 0, 1.5f});
  Frames();
  EXPECT_EQ(Red(7, 7), 255);
  EXPECT_EQ(Red(3, 4), 255) << "what was revealed before is kept";
  EXPECT_EQ(Red(0, 0), 0);
  // Every channel of a texel carries the same value.
  EXPECT_EQ(controller->Mask().rgba[(7 * 8 + 7) * 4 + 3], 255);
}

TEST_F(FogOfWarTest, GlobalsFollowEnableDisableAndDestruction) {
  Load();
  auto& g = engine::ShaderGlobals::Current();
  EXPECT_EQ(Global("_FogOfWarEnable"), 1);
  ASSERT_TRUE(g.Vector("_FogOfWarParams"));
  // The orthographic size of 2 is half the height of the view, so the square starts at (-2, -2)
  // and is 4 m wide.
  EXPECT_EQ(*g.Vector("_FogOfWarParams"), glm::vec4(-2, -2, 0, 4));
  EXPECT_EQ(*g.Vector("FogColor"), glm::vec4(0.1f, 0.2f, 0.3f, 1)) << "the shader sees it without the underscore";
  EXPECT_EQ(g.Texture("_FogMaskMap"), &controller->Mask());
  EXPECT_EQ(g.Texture("_FogMaskMap")->name, "Fog Of War Texture");
  ASSERT_TRUE(g.Texture("_LevelLightingMask"));
  EXPECT_EQ(g.Texture("_LevelLightingMask")->rgba[0], 255) << "plain white stands in for the level mask";

  // No frame runs between the switch and the check: the global must change within the call itself.
  // Only the destruction below is given a frame.
  Find("Lighting")->SetActive(false);
  EXPECT_EQ(Global("_FogOfWarEnable"), 0);
  Find("Lighting")->SetActive(true);
  EXPECT_EQ(Global("_FogOfWarEnable"), 1);
  world().Destroy(*Find("Lighting"));
  Frames();
  EXPECT_EQ(Global("_FogOfWarEnable"), 0);
}

TEST_F(FogOfWarTest, SaveWritesASnapshotThatTheNextLoadStartsFrom) {
  Load();
  const std::vector<uint8_t> saved = MaskBytes();
  controller->Save();
  // Revealing more before the write has run must not reach the file.
  rover->GetTransform().SetPosition({1.5f, 0, 1.5f});
  Frames();
  // Runs the queued write to its end, so that the file can be read on the next line.
  engine.files().Flush();
  const auto file = File(LightingController::kSaveFile);
  ASSERT_TRUE(file);
  EXPECT_EQ(std::vector<uint8_t>(file->begin(), file->end()), saved);

  world().UnloadScene(*scene);
  Frames();
  Load(false);
  EXPECT_EQ(MaskBytes(), saved);

  // The file goes at once, without a flush. The unload that follows must not write the mask back,
  // or the next load would not start with zero revealed texels.
  controller->ClearSaveData();
  EXPECT_FALSE(File(LightingController::kSaveFile));
  world().UnloadScene(*scene);
  Frames();
  Load(false);
  EXPECT_EQ(controller->RevealedTexels(), 0);
}

TEST_F(FogOfWarTest, SavesThatKeepFailingAreLoggedOnceAndKeepTheOldFile) {
  Load();
  const std::string path = (dataDir / LightingController::kSaveFile).string();
  engine::FileWriter::WriteNow(path, "old");
  std::filesystem::create_directory(path + ".tmp");  // the writer's temporary name is taken, so every write fails
  testing::ErrorLog errors;
  // Each pass lets one write fail and then runs a frame; three failures in a row must still give a
  // single error line.
  for (int i = 0; i < 3; ++i) {
    controller->Save();
    engine.files().Flush();
    Frames();
  }
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(engine::FileWriter::Read(path), "old");
  // Written again, and a later failure is reported anew.
  std::filesystem::remove(path + ".tmp");
  // A write that succeeds in between ends the silence, so the next failure brings the total to two
  // lines.
  controller->Save();
  engine.files().Flush();
  Frames();
  EXPECT_EQ(engine::FileWriter::Read(path)->size(), kMaskBytes);
  std::filesystem::create_directory(path + ".tmp");
  controller->Save();
  engine.files().Flush();
  Frames();
  EXPECT_EQ(errors.lines.size(), 2u);
  std::filesystem::remove(path + ".tmp");
}

TEST_F(FogOfWarTest, ADamagedSavedMaskIsSetAsideInOneLine) {
  std::string noise(kMaskBytes, '\0');
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 37 % 251);
  // Empty, three bytes, one texel short (252), one texel over (260), a 16 x 16 mask (1024), and
  // noise of the right 256 bytes. The noise starts 0, 37, 74, 111, whereas a real mask repeats one
  // value through the four channels of a texel.
  const std::string cases[] = {"",
                               "nul",
                               std::string(kMaskBytes - 4, '\xff'),
                               std::string(kMaskBytes + 4, '\xff'),
                               std::string(16 * 16 * 4, '\xff'),
                               noise};
  const std::string path = (dataDir / LightingController::kSaveFile).string();
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    engine::FileWriter::WriteNow(path, bytes);
    std::vector<std::string> said;
    // The sink takes lines of every level, so the count below also catches stray warnings. It
    // refers to a local and must be put back before the pass ends; a failed assertion inside Load
    // returns from Load only, so the next line still runs.
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { said.emplace_back(text); });
    Load(false);
    engine::Log::SetSink(previous);
    EXPECT_EQ(controller->RevealedTexels(), 0);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("Save key Fog cannot be read"), std::string::npos) << said[0];
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(engine::FileWriter::Read(path + ".damaged"), bytes);
    // Cleared away so that the next case finds only the copy made from its own bytes.
    std::filesystem::remove(path + ".damaged");
    world().UnloadScene(*scene);
    Frames();
  }
}

}  // namespace
}  // namespace game
