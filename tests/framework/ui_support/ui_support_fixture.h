#pragma once
#include <string>

#include "engine/canvas/canvas_system.h"
#include "engine/content/catalogue.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

/// An engine over a fresh content folder, with a helper that makes an object tree from template text.
class UiSupportTest : public EngineTest {
 protected:
  UiSupportTest() { engine.canvas().SetScreenSize({1080, 1920}); }

  /// Instantiates `json` (one template) as a root object of the test's scene.
  engine::SceneObject& Make(const std::string& json) {
    const std::string id = "templates/t" + std::to_string(_made++);
    folder.WriteContent(id, json);
    return engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(id), nullptr, &Scene());
  }

 private:
  engine::Scene& Scene() {
    if (!_scene) _scene = &world().CreateScene("Test");
    return *_scene;
  }

  engine::Scene* _scene = nullptr;
  int _made = 0;
};
