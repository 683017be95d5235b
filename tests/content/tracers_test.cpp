#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/content/asset.h"
#include "engine/content/catalogue.h"
#include "engine/render/material.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace {

/// The material of the object named "Ground" in a scene file.
std::string GroundMaterial(const engine::Json& object) {
  if (object.value("name", "") == "Ground")
    for (const auto& component : object.value("components", engine::Json::array()))
      if (component.value("$type", "") == "MeshRenderer") return component.value("_material", "");
  for (const char* list : {"objects", "children"})
    for (const auto& child : object.value(list, engine::Json::array()))
      if (std::string found = GroundMaterial(child); !found.empty()) return found;
  return {};
}

class Tracers : public EngineTest {
 protected:
  Tracers() : EngineTest(GameContent()) {}
};

// Light added to a white or sandy ground shows nothing, and a pale streak does not stand out from it: every shot's
// tracer covers what is behind it, in a colour well apart from every arena's ground.
TEST_F(Tracers, EveryProjectilesTracerReadsAgainstEveryArenasGround) {
  auto& catalogue = engine.catalogue();
  std::vector<std::pair<std::string, glm::vec3>> grounds;
  for (const std::string& id : catalogue.List("scenes"))
    if (id.rfind("scenes/arena_", 0) == 0) {
      const std::string material = GroundMaterial(catalogue.ReadJson(id));
      ASSERT_FALSE(material.empty()) << id;
      grounds.emplace_back(id, glm::vec3(catalogue.LoadNow<engine::Material>(material)._color));
    }
  ASSERT_EQ(grounds.size(), 3u);
  auto& holder = world().CreateObject("Holder");
  holder.SetActive(false);
  for (const std::string& id : catalogue.List("templates/projectiles")) {
    SCOPED_TRACE(id);
    auto& made = catalogue.Instantiate(catalogue.LoadNow<engine::Template>(id), &holder);
    auto* trail = made.GetComponent<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(trail->GetMaterial(), nullptr);
    EXPECT_FALSE(trail->GetMaterial()->HasKeyword("ADDITIVE"));
    EXPECT_GE(trail->ColorAt(0).w, 0.9f);
    for (const auto& [arena, ground] : grounds)
      EXPECT_GE(glm::distance(glm::vec3(trail->ColorAt(0)), ground), 0.5f) << arena;
  }
}

}  // namespace
