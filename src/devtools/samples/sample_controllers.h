#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/async.h"
#include "engine/scene/transform.h"
#include "framework/assets/contracts.h"
#include "framework/attributes/attributable_instance.h"

namespace game {

class AssetsManager;
class FactoriesManager;
class Projectile;
class ProjectilesFactory;
class Unit;

/// A prop to place and the volley to fire at it.
struct DestroyableSample final : engine::Described {
  DESCRIBED(DestroyableSample);

 public:
  std::shared_ptr<CatalogInstantiateContract<Projectile>> ProjectileContract;
  std::shared_ptr<CatalogInstantiateContract<SceneObjectInstance>> DestroyableContract;
  engine::Ref<engine::Transform> ProjectilePoint;
  engine::Ref<engine::Transform> DestroyablePoint;
  engine::Ref<engine::Transform> ShootPoint;
  int32_t ProjectilesCount = 0;
};

/// A fighter to place and the volley to fire at its own centre.
struct RagdollSample final : engine::Described {
  DESCRIBED(RagdollSample);

 public:
  std::shared_ptr<CatalogInstantiateContract<Projectile>> ProjectileContract;
  std::shared_ptr<CatalogInstantiateContract<Unit>> UnitContract;
  engine::Ref<engine::Transform> ProjectilePoint;
  engine::Ref<engine::Transform> DestroyablePoint;
  int32_t ProjectilesCount = 0;
};

/// Shows the game's physics without a match: every 8 s of game time it cancels the running samples, lets the asset
/// service revoke their templates, and spawns and shoots at a fresh set. It fires as the device itself, so the
/// projectiles take the values of its own attributes; the sample projectiles carry their own force and weapon id.
class SampleController : public AttributableSceneObjectInstance {
  DESCRIBED(SampleController);

 public:
  void Construct(FactoriesManager& factoriesManager, AssetsManager& assetsManager);
  engine::Async<> InitiateSample();

 protected:
  SampleController() = default;
  void Enable() override;
  virtual void StartSamples(engine::CancelToken token) = 0;
  virtual void RevokeSamples() = 0;
  /// Fires the volley, one projectile every 0.15 s of game time; the spacing ignores cancellation.
  engine::Async<> Fire(std::shared_ptr<CatalogInstantiateContract<Projectile>> contract, glm::vec3 start,
                       glm::vec3 target, int32_t count);
  /// Waits for the reset, then hands the target back to the asset service.
  static engine::Async<> HoldUntilCancelled(SceneObjectInstance* target, engine::CancelToken token);

  ProjectilesFactory* _projectilesFactory = nullptr;
  AssetsManager* _assetsManager = nullptr;
};

class SampleDestroyablesController final : public SampleController {
  DESCRIBED(SampleDestroyablesController);

 public:
  engine::Async<> InitializeSample(DestroyableSample sample, engine::CancelToken token);

 protected:
  void StartSamples(engine::CancelToken token) override;
  void RevokeSamples() override;

 private:
  std::vector<DestroyableSample> _samples;
};

class SampleRagdollsController final : public SampleController {
  DESCRIBED(SampleRagdollsController);

 public:
  engine::Async<> InitializeSample(RagdollSample sample, engine::CancelToken token);

 protected:
  void StartSamples(engine::CancelToken token) override;
  void RevokeSamples() override;

 private:
  std::vector<RagdollSample> _samples;
};

}  // namespace game
