#pragma once
#include <memory>
#include <string>

#include "engine/core/injection.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/assets_service.h"
#include "framework/assets/catalog_instantiate_provider.h"
#include "framework/data/data_manager.h"
#include "support/engine_test.h"
#include "ui/behaviours/behaviour.h"
#include "ui/elements/ui_config.h"
#include "ui/elements/ui_container.h"
#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"
#include "ui/screens/abstract_screen.h"

namespace ui_test {

/// A step that counts its initializations and runs.
class CountingBehaviour final : public game::Behaviour {
  DESCRIBED(CountingBehaviour);

 public:
  void Initialize(game::IData*) override {
    ++initializations;
    _isExecuted = false;
  }
  engine::Async<> Execute() override {
    if (!_isExecuted) ++runs;
    _isExecuted = true;
    return engine::Async<>::Completed();
  }
  void Interrupt() override { _isExecuted = true; }
  int initializations = 0;
  int runs = 0;
};

/// A singleton screen, a subclass of it with an entry of its own, a plain widget, and a singleton whose template is
/// missing.
class ProbeScreen : public game::AbstractScreen {
  DESCRIBED(ProbeScreen);
};
class ProbeSubScreen final : public ProbeScreen {
  DESCRIBED(ProbeSubScreen);
};
class ProbeWidget final : public game::UiElement {
  DESCRIBED(ProbeWidget);
};
class BrokenScreen final : public game::AbstractScreen {
  DESCRIBED(BrokenScreen);
};

/// The UI manager over the asset service, with the "UI Hidden" parent published (inactive, as in the basic scene).
class UiTest : public EngineTest {
 protected:
  UiTest();
  ~UiTest() override {
    world().Clear();
    world().injector = nullptr;
  }

  /// A registered container of the layer.
  game::UiContainer& MakeContainer(int layer);
  /// Pumps frames until the task ends and returns its result.
  template <typename T>
  T* Finish(engine::Async<T*> task, int frames = 30) {
    for (int i = 0; i < frames && !task.IsDone(); ++i) Frames();
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.Result() : nullptr;
  }
  template <typename T>
  T* Show(int layer) {
    return Finish(ui.ShowUiElement<T>(layer));
  }
  size_t Pooled(const std::string& id) const {
    auto* pool = provider->Pool(id);
    return pool ? pool->size() : 0;
  }

  engine::Scene* main = nullptr;
  engine::SceneObject* hidden = nullptr;
  engine::Container container;
  game::DataManager dataManager;
  std::shared_ptr<game::CatalogInstantiateProvider> provider = std::make_shared<game::CatalogInstantiateProvider>();
  game::AssetsService service{{provider}};
  game::AssetsManager assets;
  game::UiConfig* config = nullptr;
  game::UiManager ui;
};

}  // namespace ui_test
