/*
 * Runs a repeating physics show. The base class owns the cycle: it starts a round of samples,
 * waits, cancels the round's token and then revokes the assets. The two derived controllers decide
 * what a round holds; each sample spawns its target, fires a volley at it and then holds the
 * target until the token is cancelled. The order of cancel, release and revoke links the routines,
 * which share nothing else but the token and the asset service. Construct must have run before the
 * first round, as the factory and asset pointers are used without a check.
 */
#include "devtools/samples/sample_controllers.h"

#include "engine/core/cancel.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/assets_manager.h"
#include "framework/factories/factories_manager.h"
#include "match/projectiles/projectile.h"
#include "match/projectiles/projectiles_factory.h"
#include "units/combat/combat_attributes.h"
#include "units/combat/combat_interfaces.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/units/unit.h"

namespace game {
namespace {

constexpr double kResetSeconds = 8;
constexpr double kShotSpacingSeconds = 0.15;

}  // namespace

void SampleController::Construct(FactoriesManager& factoriesManager, AssetsManager& assetsManager) {
  _projectilesFactory = factoriesManager.GetFactory<ProjectilesFactory>();
  _assetsManager = &assetsManager;
}

void SampleController::Enable() {
  AttributableSceneObjectInstance::Enable();
  InitiateSample();
}

engine::Async<> SampleController::InitiateSample() {
  // Tested once per round, so a round already under way runs through its cancel and revoke even if
  // the object is deactivated meanwhile.
  while (GetSceneObject().IsActiveInHierarchy()) {
    // Each round gets its own source, so cancelling one round does not touch the next.
    engine::CancelSource source;
    StartSamples(source.Token());
    co_await engine::Delay(kResetSeconds);
    source.Cancel();
    // Gives the held samples a frame to wake from the cancellation and release their targets
    // before the revoke. The second wait, after the revoke, keeps it apart from the next round's
    // spawns.
    co_await engine::NextFrame();
    RevokeSamples();
    co_await engine::NextFrame();
  }
}

engine::Async<> SampleController::Fire(std::shared_ptr<CatalogInstantiateContract<Projectile>> contract,
                                       glm::vec3 start, glm::vec3 target, int32_t count) {
  // A count of 0 or less fires nothing. The pause also follows the last shot, so 10 projectiles
  // take at least 1.5 s before the caller goes on.
  for (int32_t i = 0; i < count; ++i) {
    co_await _projectilesFactory->SpawnProjectile(contract, engine::Ref<IAttributable>(this), start, target,
                                                  glm::quat(1, 0, 0, 0), 1);
    co_await engine::Delay(kShotSpacingSeconds);
  }
}

engine::Async<> SampleController::HoldUntilCancelled(SceneObjectInstance* target, engine::CancelToken token) {
  // Held as a reference rather than a raw pointer, since the target may be destroyed during the
  // wait; it is then not released.
  const engine::Ref<SceneObjectInstance> held(target);
  try {
    // The condition is never true, so cancellation is the normal way out. The empty catch turns it
    // into an ordinary return to the release below.
    co_await engine::WaitUntil([] { return false; }, token);
  } catch (const engine::Cancelled&) {
  }
  // Handed back, so that the revoke that follows destroys it rather than leaving it in the scene for good.
  if (SceneObjectInstance* instance = held.Get()) instance->Release();
}

void SampleDestroyablesController::StartSamples(engine::CancelToken token) {
  // The routines are not awaited, so the samples of a round run side by side.
  for (const DestroyableSample& sample : _samples) InitializeSample(sample, token);
}

void SampleDestroyablesController::RevokeSamples() {
  for (const DestroyableSample& sample : _samples) {
    _assetsManager->RevokeAsset(sample.DestroyableContract);
    _assetsManager->RevokeAsset(sample.ProjectileContract);
  }
}

// The sample is copied into the routine, which goes on across many frames after the loop that
// started it has ended.
engine::Async<> SampleDestroyablesController::InitializeSample(DestroyableSample sample, engine::CancelToken token) {
  SceneObjectInstance* prop = co_await _assetsManager->GetAsset<SceneObjectInstance>(sample.DestroyableContract);
  if (!prop) co_return;
  // The volley may destroy the prop, so it is looked up again through this reference once Fire has
  // finished.
  const engine::Ref<SceneObjectInstance> held(prop);
  prop->GetTransform().SetPosition(sample.DestroyablePoint->Position());
  // The shots go from ProjectilePoint towards ShootPoint, which is set apart from the spot where
  // the prop stands.
  co_await Fire(sample.ProjectileContract, sample.ProjectilePoint->Position(), sample.ShootPoint->Position(),
                sample.ProjectilesCount);
  co_await HoldUntilCancelled(held.Get(), token);
}

void SampleRagdollsController::StartSamples(engine::CancelToken token) {
  for (const RagdollSample& sample : _samples) InitializeSample(sample, token);
}

void SampleRagdollsController::RevokeSamples() {
  for (const RagdollSample& sample : _samples) {
    _assetsManager->RevokeAsset(sample.UnitContract);
    _assetsManager->RevokeAsset(sample.ProjectileContract);
  }
}

engine::Async<> SampleRagdollsController::InitializeSample(RagdollSample sample, engine::CancelToken token) {
  const engine::Ref<Unit> unit(co_await _assetsManager->GetAsset<Unit>(sample.UnitContract));
  if (!unit.Get()) co_return;
  unit->GetTransform().SetPosition(sample.DestroyablePoint->Position());
  unit->GetTransform().SetRotation(sample.DestroyablePoint->Rotation());
  auto self = unit->GetAttribute<ParametersTag, AttackerAttribute>();
  ICombatTarget* target = self ? self->Value().Get() : nullptr;
  // Worked out once, after the unit is placed, so the whole volley goes to one spot even if the
  // unit moves or falls. Without a combat target in its attributes, the unit's own position is
  // used.
  const glm::vec3 aim = target ? target->CenterPosition() : unit->GetTransform().Position();
  co_await Fire(sample.ProjectileContract, sample.ProjectilePoint->Position(), aim, sample.ProjectilesCount);
  co_await HoldUntilCancelled(unit.Get(), token);
}

}  // namespace game

DESCRIBE(game::DestroyableSample, engine::Described, NAMESPACE("Implementations.Samples"),
         EDITOR_FIELD(ProjectileContract), EDITOR_FIELD(DestroyableContract), EDITOR_FIELD(ProjectilePoint),
         EDITOR_FIELD(DestroyablePoint), EDITOR_FIELD(ShootPoint), EDITOR_FIELD(ProjectilesCount));
DESCRIBE(game::RagdollSample, engine::Described, NAMESPACE("Implementations.Samples"), EDITOR_FIELD(ProjectileContract),
         EDITOR_FIELD(UnitContract), EDITOR_FIELD(ProjectilePoint), EDITOR_FIELD(DestroyablePoint),
         EDITOR_FIELD(ProjectilesCount));
DESCRIBE(game::SampleController, game::AttributableSceneObjectInstance, INJECT(Construct),
         NAMESPACE("Implementations.Samples"));
DESCRIBE(game::SampleDestroyablesController, game::SampleController, EDITOR_FIELD(_samples),
         NAMESPACE("Implementations.Samples"));
DESCRIBE(game::SampleRagdollsController, game::SampleController, EDITOR_FIELD(_samples),
         NAMESPACE("Implementations.Samples"));
