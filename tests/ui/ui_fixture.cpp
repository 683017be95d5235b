/*
 * Builds the world that the UI tests run in: templates and a UiConfig as content, then an asset
 * service, a UI manager and a container wired by hand over them. The constructor's steps depend on
 * each other, from written content through loading and construction to injection. MakeContainer
 * later adds layers that draw on the same container.
 */
#include "ui_fixture.h"

DESCRIBE(ui_test::CountingBehaviour, game::Behaviour);
DESCRIBE(ui_test::ProbeScreen, game::AbstractScreen);
DESCRIBE(ui_test::ProbeSubScreen, ui_test::ProbeScreen);
DESCRIBE(ui_test::ProbeWidget, game::UiElement);
DESCRIBE(ui_test::BrokenScreen, game::AbstractScreen);

namespace ui_test {

UiTest::UiTest() {
  main = &world().CreateScene("Main");
  folder.WriteContent("templates/probe", R"({ "name": "Probe", "components": [{ "$type": "ProbeScreen" }] })");
  folder.WriteContent("templates/sub", R"({ "name": "Sub", "components": [{ "$type": "ProbeSubScreen" }] })");
  folder.WriteContent("templates/widget", R"({ "name": "Widget", "components": [{ "$type": "ProbeWidget" }] })");
  folder.WriteContent("configs/ui", R"({
    "$type": "UiConfig",
    "_elementsContracts": {
      "ProbeScreen": { "Contract": { "_assetReference": "templates/probe" }, "IsSingleton": true },
      "ProbeSubScreen": { "Contract": { "_assetReference": "templates/sub" }, "IsSingleton": true },
      "ProbeWidget": { "Contract": { "_assetReference": "templates/widget" } },
      "BrokenScreen": { "Contract": { "_assetReference": "templates/missing" }, "IsSingleton": true }
    }
  })");
  // The config names its templates by path, and "templates/missing" is not among those written
  // above, so BrokenScreen has an entry with nothing behind it.
  config = &engine.catalogue().LoadNow<game::UiConfig>("configs/ui");
  assets.Construct(service);
  ui.Construct(*config, assets);
  container.RegisterInstance(&dataManager);
  container.RegisterInstance(&assets);
  container.RegisterInstance(&ui);
  provider->Construct(container);
  container.Build();
  world().injector = &container;

  hidden = &world().CreateObject("UI Hidden");
  hidden->SetActive(false);
  dataManager.SetData<engine::Transform>(game::UiNames::Hidden, &hidden->GetTransform());
}

game::UiContainer& UiTest::MakeContainer(int layer) {
  engine::SceneObject& object = world().CreateObject("Layer " + std::to_string(layer));
  // Kept inactive until the layer is set and the dependencies are injected, so that activation
  // finds both in place.
  object.SetActive(false);
  auto& made = object.AddComponent<game::UiContainer>();
  made.SetLayerOrder(layer);
  container.Inject(made);
  object.SetActive(true);
  return made;
}

}  // namespace ui_test
