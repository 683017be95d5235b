#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/async.h"
#include "framework/assets/asset_instance.h"
#include "framework/assets/contracts.h"
#include "ui/elements/button.h"
#include "ui/screens/abstract_screen.h"

namespace engine {
class Rigidbody;
}

namespace game {

class AssetsManager;
class DataManager;
class RecoveryController;
class Unit;

/// A pooled physics body thrown by the shooting cheat.
class PhysicProjectile final : public SceneObjectInstance {
  DESCRIBED(PhysicProjectile);

 public:
  /// Turns to look along the direction and flies off at 15 m/s, whatever its mass and the direction's length; goes
  /// back to the pool after its release time, so presses do not pile bodies up in the scene.
  void AddForce(glm::vec3 direction);

 protected:
  /// Goes back to the pool.
  void Disable() override { Release(); }

 private:
  engine::Async<> ReleaseLater();

  engine::Ref<engine::Rigidbody> rigidbody;
  float _releaseTime = 5;  // s
};

/// A button that throws a physics projectile at the player's fighter, published as "Player 1".
class ShotRandomPointCheat final : public Button {
  DESCRIBED(ShotRandomPointCheat);

 public:
  void Construct(DataManager& dataManager, AssetsManager& assetsManager);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void OnPlayerReceive(engine::Object* published);
  void OnClick(Button*) { HandleCheat(); }
  engine::Async<> HandleCheat();

  std::shared_ptr<CatalogInstantiateContract<PhysicProjectile>> contract;
  engine::Ref<Unit> _player;
  DataManager* _dataManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
  glm::vec3 _offset{0.5f, 2.5f, 3};  // spawn point from the player, m
  glm::vec3 _shotOffset{0, 0, 0};    // aim point from the player, m
};

/// A screen whose button snaps a fighter's animated skeleton back onto its body.
class RecoveryCheat final : public AbstractScreen {
  DESCRIBED(RecoveryCheat);

 public:
  void Cheat();

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void OnClick(Button*) { Cheat(); }

  engine::Ref<Button> _cheatButton;
  engine::Ref<RecoveryController> _recovery;
};

}  // namespace game
