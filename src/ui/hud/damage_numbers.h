#pragma once
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "framework/assets/contracts.h"
#include "ui/widgets/text_instance.h"

namespace game {

class AssetsManager;
class AttackData;
class SimpleDamageReceiver;

/// Floating texts: each rises from the spawn point with a small random offset, fades and goes back to its pool.
class PopUpTextController final : public engine::Component {
  DESCRIBED(PopUpTextController);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

  /// Shows `text` in `color` (white when absent) at `scale`, from `origin` or, without one, the spawn point.
  void ShowText(std::string text, std::optional<glm::vec4> color, float scale,
                std::optional<glm::vec3> origin = std::nullopt);

 private:
  engine::Async<> Show(std::string text, std::optional<glm::vec4> color, float scale, glm::vec3 spawn);

  std::shared_ptr<CatalogInstantiateContract<TextInstance>> _contract;
  engine::Ref<engine::Transform> _spawnPoint;
  float _moveY = 5;                // height a text rises, world units
  float _spawnRandomOffsetX = 12;  // largest random offsets, world units
  float _spawnRandomOffsetY = 2;
  float _spawnRandomOffsetZ = 6;
  float _objectLifetime = 5;  // seconds from appearance to release, scaled time
  AssetsManager* _assetsManager = nullptr;
};

/// Turns the hits a receiver takes into floating numbers: the damage applied, red and larger for a critical hit
/// or a headshot.
class VisualizeDamageController final : public engine::Component {
  DESCRIBED(VisualizeDamageController);

 public:
  void DamageReceivedHandler(std::shared_ptr<AttackData> attackData);

 private:
  void Enable() override;
  void Disable() override;

  engine::Ref<SimpleDamageReceiver> _simpleDamageReceiver;
  engine::Ref<PopUpTextController> _popUpTextController;
  // Numbers may pop where the hit landed rather than at the spawn point: lifted and pulled toward the main camera,
  // so that the body they came from does not hide them.
  bool _fromHitPosition = false;
  float _hitLift = 0;  // metres up from the hit
  float _hitPull = 0;  // metres from the hit toward the camera
};

}  // namespace game
