#pragma once
#include <memory>
#include <vector>

#include "engine/core/injection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/composition/installer.h"

namespace game {

/// The composition root: the one dependency scope of the game, alive for the whole run. Building it installs the
/// services, then the managers, injects the auto-inject list (its own object first of all) and starts the entry points.
class GameScope final : public engine::Component {
  DESCRIBED(GameScope);

 public:
  ~GameScope() override;
  /// Installs every installer's registrations: services first, then managers, each in list order.
  void Configure(engine::Container& builder);
  /// Injection method: passes injection on to every installer, in the same order.
  void Construct(engine::Resolver& resolver);
  /// Builds the container once; later calls do nothing.
  void Build();
  bool IsBuilt() const { return _container != nullptr; }
  engine::Container* GetContainer() const { return _container.get(); }

 protected:
  void Awake() override;
  void Destroyed() override;

 private:
  void End();

  std::vector<std::shared_ptr<Installer>> _servicesInstallers;
  std::vector<std::shared_ptr<Installer>> _managersInstallers;
  std::vector<engine::Ref<engine::SceneObject>> _autoInjectObjects;
  std::unique_ptr<engine::Container> _container;
};

}  // namespace game
