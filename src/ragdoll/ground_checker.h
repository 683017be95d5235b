#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "engine/core/event.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

class AnimationFollowSetup;
class AnimationFollowCore;
class RecoveryController;

/// Tells whether a fighter's body stands on the ground: polls with sphere casts down from both legs and, when they
/// miss, from the hips; reports a lost ground after enough misses in a row and a found ground after enough hits.
class GroundChecker final : public engine::Component {
  DESCRIBED(GroundChecker);

 public:
  void Initialize(AnimationFollowSetup& setup);
  void SetRecoveryController(RecoveryController* controller) { _recoveryController = controller; }
  bool IsFalling() const { return _isFalling; }
  glm::vec3 GroundPosition() const { return _groundPosition; }
  int ConsecutiveGroundChecks() const { return _consecutiveGroundChecks; }
  int ConsecutiveFallChecks() const { return _consecutiveFallChecks; }

  engine::Event<> OnGroundLost;
  engine::Event<> OnGroundFound;

 private:
  void Enable() override;
  void Destroyed() override { _isDestroyed = true; }
  /// The polling loop; it ends with the enabled spell that started it.
  engine::Async<> CheckGround(engine::CancelToken token);
  std::optional<glm::vec3> Cast(engine::Transform* from) const;

  engine::Ref<AnimationFollowCore> _core;
  engine::Ref<engine::Transform> _leftLegTransform;
  engine::Ref<engine::Transform> _rightLegTransform;
  engine::Ref<engine::Transform> _hipsTransform;
  uint32_t _groundLayers = engine::kAllLayers;
  float _checkRadius = 0.5f;    // m, also the lift of each cast's origin
  float _checkDistance = 2;     // m
  float _checkInterval = 0.1f;  // s of scaled time
  int _requiredChecksToGround = 3;
  int _requiredChecksToFall = 5;

  bool _isFalling = true;
  bool _isDestroyed = false;
  glm::vec3 _groundPosition{0};
  int _consecutiveGroundChecks = 0;
  int _consecutiveFallChecks = 0;
  RecoveryController* _recoveryController = nullptr;
};

}  // namespace game
