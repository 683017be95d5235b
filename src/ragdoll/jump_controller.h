#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "engine/scene/component.h"

namespace game {

class AnimationFollowCore;

/// The ring-out watcher of a level: a fighter that stays too far from the arena centre jumps back onto its own side
/// of the fight line.
class JumpController final : public engine::Component {
  DESCRIBED(JumpController);

 public:
  void ForcePlayerJump();
  void ForceEnemyJump();
  void ResetStartPositions() { SetupArena(); }
  void ResetTimers() { _playerTimeOutsideZone = _enemyTimeOutsideZone = 0; }
  /// Where the jumper lands: its own start, or the opponent's place on the line moved the least distance toward the
  /// jumper's side when the start is too near the opponent.
  glm::vec3 CalculateJumpTargetPosition(bool player) const;
  bool CanPerformJump(AnimationFollowCore* core) const;
  float PlayerTimeOutsideZone() const { return _playerTimeOutsideZone; }
  float EnemyTimeOutsideZone() const { return _enemyTimeOutsideZone; }
  glm::vec3 MapCenter() const { return _mapCenter; }

 private:
  void Enable() override;
  void Disable() override;
  void SetupArena();
  engine::Async<> WatchLoop(engine::CancelToken token);
  void PerformJump(bool player);

  engine::Ref<AnimationFollowCore> _playerAnimationFollowCore;
  engine::Ref<AnimationFollowCore> _enemyAnimationFollowCore;
  float _maxDistanceFromCenter = 8;         // m
  float _minDistanceBetweenCharacters = 4;  // m
  float _jumpHeight = 5;                    // m
  float _jumpDuration = 1.5f;               // s
  float _checkInterval = 0.5f;              // s
  bool _requireStandingBeforeJump = true;
  float _timeOutsideZoneRequired = 1;  // s
  float _ensureCanJumpDelay = 0.1f;    // s
  bool _showDebugGizmos = false;

  glm::vec3 _mapCenter{0};
  glm::vec3 _playerStartPosition{0};
  glm::vec3 _enemyStartPosition{0};
  glm::vec3 _initialLineDirection{0, 0, 1};
  std::shared_ptr<engine::CancelSource> _cancellationTokenSource;
  float _playerTimeOutsideZone = 0;
  float _enemyTimeOutsideZone = 0;
  bool _isInitialized = false;
};

}  // namespace game
