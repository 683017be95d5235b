/*
 * Lets a developer knock a fighter about and reset its skeleton from on-screen buttons.
 * ShotRandomPointCheat follows the published player, and on a click loads a projectile, places it
 * near the fighter and throws it. The projectile releases itself after a delay. RecoveryCheat only
 * ties a button to the recovery controller. Both buttons subscribe in Enable and unsubscribe in
 * Disable, and the two must stay paired.
 */
#include "devtools/cheats/shot_random_point_cheat.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/assets/assets_manager.h"
#include "framework/data/data_manager.h"
#include "ragdoll/recovery_controller.h"
#include "units/units/unit.h"

namespace game {
namespace {

constexpr const char* kPlayerId = "Player 1";
constexpr float kThrowSpeed = 15;  // m/s

}  // namespace

void PhysicProjectile::AddForce(glm::vec3 direction) {
  // A kinematic body does not respond to forces, so this must come before AddForce.
  rigidbody->SetKinematic(false);
  GetTransform().SetRotation(engine::LookRotation(direction));
  // The rotation set above makes Forward the unit throw direction, so only kThrowSpeed sets the
  // speed.
  rigidbody->AddForce(GetTransform().Forward() * kThrowSpeed, engine::ForceMode::VelocityChange);
  ReleaseLater();
}

engine::Async<> PhysicProjectile::ReleaseLater() {
  co_await engine::Delay(_releaseTime, WhileEnabled());
  Release();
}

void ShotRandomPointCheat::Construct(DataManager& dataManager, AssetsManager& assetsManager) {
  _dataManager = &dataManager;
  _assetsManager = &assetsManager;
}

void ShotRandomPointCheat::Enable() {
  Button::Enable();
  if (_dataManager)
    OnPlayerReceive(_dataManager->GetData<Unit>(kPlayerId, this, &ShotRandomPointCheat::OnPlayerReceive));
  OnButtonClick.Subscribe(this, &ShotRandomPointCheat::OnClick);
}

void ShotRandomPointCheat::Disable() {
  Button::Disable();
  if (_dataManager)
    _dataManager->UnsubscribeToDataUpdates<Unit>(kPlayerId, this, &ShotRandomPointCheat::OnPlayerReceive);
  OnButtonClick.Unsubscribe(this, &ShotRandomPointCheat::OnClick);
}

void ShotRandomPointCheat::OnPlayerReceive(engine::Object* published) {
  // Null or an object of another type leaves the earlier player in place.
  if (auto* unit = dynamic_cast<Unit*>(published)) _player = unit;
}

engine::Async<> ShotRandomPointCheat::HandleCheat() {
  if (!_player.Get() || !contract) co_return;
  // Taken before the load, so the throw starts from where the fighter stood at the click, while
  // the aim below uses where it stands afterwards. For a fighter still at the origin, the spawn is
  // (0.5, 2.5, 3) and the direction (-0.5, -2.5, -3).
  const glm::vec3 spawn = _player->GetTransform().Position() + _offset;
  _assetsManager->EnqueueContract(contract);
  const engine::Ref<PhysicProjectile> projectile(co_await _assetsManager->GetAsset<PhysicProjectile>(contract));
  // The fighter may have gone while the asset was loading, so it is tested again.
  if (!projectile.Get() || !_player.Get()) co_return;
  projectile->GetTransform().SetPosition(spawn);
  projectile->AddForce(_player->GetTransform().Position() - projectile->GetTransform().Position() + _shotOffset);
}

void RecoveryCheat::Enable() {
  AbstractScreen::Enable();
  if (Button* button = _cheatButton.Get()) button->OnButtonClick.Subscribe(this, &RecoveryCheat::OnClick);
}

void RecoveryCheat::Disable() {
  AbstractScreen::Disable();
  if (Button* button = _cheatButton.Get()) button->OnButtonClick.Unsubscribe(this, &RecoveryCheat::OnClick);
}

void RecoveryCheat::Cheat() {
  if (RecoveryController* recovery = _recovery.Get()) recovery->RepositionMaster(false);
}

}  // namespace game

DESCRIBE(game::PhysicProjectile, game::SceneObjectInstance, EDITOR_FIELD(rigidbody), EDITOR_FIELD(_releaseTime),
         NAMESPACE("Implementations.UI"));
DESCRIBE(game::ShotRandomPointCheat, game::Button, EDITOR_FIELD(contract), EDITOR_FIELD(_offset),
         EDITOR_FIELD(_shotOffset), INJECT(Construct), NAMESPACE("Implementations.UI"));
DESCRIBE(game::RecoveryCheat, game::AbstractScreen, EDITOR_FIELD(_cheatButton), EDITOR_FIELD(_recovery),
         NAMESPACE("Implementations.UI"));
DESCRIBE_ASSET_CONTRACTS(PhysicProjectile, game::PhysicProjectile);
