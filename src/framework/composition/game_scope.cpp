/*
 * Builds the game's dependency container, makes it the injector of the world, and takes it down
 * again. Build fills the container through Configure, injects the listed objects, starts the
 * container and last runs the callbacks of the launch request. The container pointer also serves
 * as the mark that the scope is built, which both Build and End test first.
 */
#include "framework/composition/game_scope.h"

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/composition/launch.h"

DESCRIBE(game::GameScope, engine::Component, EDITOR_FIELD(_servicesInstallers), EDITOR_FIELD(_managersInstallers),
         EDITOR_FIELD(_autoInjectObjects), INJECT(Construct));

namespace game {

GameScope::~GameScope() { End(); }

void GameScope::Awake() { engine::Engine::Current().world().KeepAcrossLoads(GetSceneObject()); }

void GameScope::Configure(engine::Container& builder) {
  for (auto& i : _servicesInstallers)
    if (i) i->Install(builder);
  for (auto& i : _managersInstallers)
    if (i) i->Install(builder);
}

void GameScope::Construct(engine::Resolver& resolver) {
  for (auto& i : _servicesInstallers)
    if (i) resolver.Inject(*i);
  for (auto& i : _managersInstallers)
    if (i) resolver.Inject(*i);
}

void GameScope::Build() {
  if (_container) return;
  _container = std::make_unique<engine::Container>();
  Configure(*_container);
  // Scenes and templates made from now on are injected by this container.
  engine::Engine::Current().world().injector = _container.get();
  for (auto& object : _autoInjectObjects) {
    if (!object) continue;
    object->Visit([&](engine::SceneObject& o) {
      for (auto& c : o.Components()) _container->Inject(*c);
    });
  }
  _container->Build();
  // A scene asked for at launch is loaded by the loading manager in place of the menus; it may need a choice first.
  LaunchRequest& launch = engine::Engine::Current().Local<LaunchRequest>();
  // The stored callback is emptied before it is called, so it cannot run twice, even if it throws.
  // The scene id, in contrast, stays in the request.
  if (launch.cheats) std::exchange(launch.cheats, {})(*_container);
  if (launch.scene.empty() || !launch.prepare) return;
  std::exchange(launch.prepare, {})(*_container);
}

void GameScope::Destroyed() { End(); }

void GameScope::End() {
  // Both Destroyed and the destructor come here; whichever is second finds no container and
  // returns.
  if (!_container) return;
  // The destructor may run when there is no current engine. The injector is cleared only while it
  // is still this container, so that another scope's is left in place.
  if (engine::Engine::HasCurrent() && engine::Engine::Current().world().injector == _container.get())
    engine::Engine::Current().world().injector = nullptr;
  _container->Dispose();
  _container.reset();
}

}  // namespace game
