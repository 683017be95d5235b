/*
 * Loads a scene of three grass tufts that share one material file and a body that publishes its
 * position to the shaders. One test checks what each tuft's settings do to its own material,
 * meaning the keywords and the pivot; the other checks the global vector as the body moves and is
 * disabled. The fixture writes both content files before it loads the scene, because the tufts
 * name the material by its path.
 */
#include "presentation/lighting/shader_interaction.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_globals.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Three tufts sharing one material, each a 1 m box whose centre stands 0.5 m above its pivot at (2, 0, 3), and a
/// body that bends them.
class ShaderInteractionTest : public EngineTest {
 protected:
  void SetUp() override {
    folder.WriteContent("materials/blade", R"({ "$type": "Material", "_keywords": ["FOG_OF_WAR"] })");
    // The extra fields are pasted straight after the type, so they must begin with a comma. Every
    // tuft gets the same place and the same blade, which leaves the fields as the only difference
    // between them.
    auto tuft = [](const std::string& name, const std::string& fields) {
      return R"({ "name": ")" + name + R"(", "position": [2, 0, 3], "components": [
        { "$type": "ShaderInteractionSubject" )" +
             fields + R"( }], "children": [
        { "name": "Blade", "position": [0, 0.5, 0], "components": [
          { "$type": "MeshFilter", "_shape": "Box", "_size": [1, 1, 1] },
          { "$type": "MeshRenderer", "_material": "materials/blade" }] }] })";
    };
    // Push names no interaction type and so shows the default; Still and Squash name no wind
    // setting and so show the default for that.
    folder.WriteContent("scenes/grass", R"({ "objects": [)" + tuft("Push", R"(, "_windInfluence": false)") + "," +
                                            tuft("Still", R"(, "_interactType": "None")") + "," +
                                            tuft("Squash", R"(, "_interactType": "Squash")") + R"(,
      { "name": "Body", "position": [1, 2, 4], "components": [{ "$type": "ShaderInteractionObject", "_radius": 3 }] }
      ] })");
    auto op = engine.catalogue().LoadScene("scenes/grass", false);
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Frames();
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    scene = op->ResultScene();
  }
  engine::SceneObject* Find(const std::string& name) {
    for (auto& root : scene->Roots())
      if (root->Name() == name) return root.get();
    return nullptr;
  }
  // Expects the blade to be the first child and to have a renderer. Nothing is checked for null,
  // so the name must be one of the three tufts.
  const engine::Material& MaterialOf(const std::string& tuft) {
    return *Find(tuft)->Children()[0]->GetComponent<engine::MeshRenderer>()->GetMaterial();
  }
  engine::Scene* scene = nullptr;
};

TEST_F(ShaderInteractionTest, KeywordsAndPivotFollowTheKindOfInteraction) {
  struct Case {
    const char* tuft;
    std::vector<std::string> keywords;
    bool pivot;
  };
  // Keywords are compared as a list, so their order counts too. FOG_OF_WAR comes from the shared
  // material and must survive in each copy.
  const Case cases[] = {
      {"Push", {"FOG_OF_WAR", "_INTERACTABLE"}, true},
      {"Still", {"FOG_OF_WAR", "_WIND_INFLUENCE"}, false},
      {"Squash", {"FOG_OF_WAR", "_INTERACTABLE", "_SQUASHING", "_WIND_INFLUENCE"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tuft);
    const engine::Material& m = MaterialOf(c.tuft);
    EXPECT_EQ(m._keywords, c.keywords);
    const glm::vec4* pivot = m._properties.Color("Pivot");
    // Presence is asserted first, so the value is read only where a pivot is expected and found.
    ASSERT_EQ(pivot != nullptr, c.pivot);
    // The blade's centre is 0.5 m above the pivot and half its height is another 0.5 m, which
    // gives the 1 in the last component.
    if (pivot) EXPECT_EQ(*pivot, glm::vec4(2, 0, 3, 1)) << "the pivot and the top of the blade above it";
  }
  // Each subject has its own copy; the shared material keeps its keywords.
  EXPECT_NE(&MaterialOf("Push"), &MaterialOf("Squash"));
  // Loaded by path, this is the material the tufts started from; it must still have its single
  // keyword.
  EXPECT_EQ(engine.catalogue().LoadNow<engine::Material>("materials/blade")._keywords.size(), 1u);
}

TEST_F(ShaderInteractionTest, TheBodyPublishesItsPlaceAndReachUntilDisabled) {
  Frames();
  const glm::vec4* at = engine::ShaderGlobals::Current().Vector("_InteractionPosition");
  ASSERT_TRUE(at);
  // The first three components are the body's position, the fourth its radius of 3.
  EXPECT_EQ(*at, glm::vec4(1, 2, 4, 3));
  Find("Body")->GetTransform().SetPosition({5, 0, 5});
  Frames();
  EXPECT_EQ(*engine::ShaderGlobals::Current().Vector("_InteractionPosition"), glm::vec4(5, 0, 5, 3));
  // Moving the body takes a frame to show, but disabling it must clear the vector within the call.
  // A radius of zero is left, so nothing keeps bending.
  Find("Body")->SetActive(false);
  EXPECT_EQ(*engine::ShaderGlobals::Current().Vector("_InteractionPosition"), glm::vec4(0));
}

}  // namespace
}  // namespace game
