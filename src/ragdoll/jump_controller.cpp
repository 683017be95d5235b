/*
 * Sends a fighter who stays too far from the arena's centre back by a jump. SetupArena takes the
 * centre and the line between the fighters from their starting places; WatchLoop then adds up each
 * one's time outside and, after a delay and a second check, calls PerformJump. The Force methods
 * go straight to PerformJump. Enable starts a loop with its own cancel source, and Disable cancels
 * it.
 */
#include "ragdoll/jump_controller.h"

#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"

DESCRIBE(game::JumpController, engine::Component, EDITOR_FIELD(_playerAnimationFollowCore),
         EDITOR_FIELD(_enemyAnimationFollowCore), EDITOR_FIELD(_maxDistanceFromCenter),
         EDITOR_FIELD(_minDistanceBetweenCharacters), EDITOR_FIELD(_jumpHeight), EDITOR_FIELD(_jumpDuration),
         EDITOR_FIELD(_checkInterval), EDITOR_FIELD(_requireStandingBeforeJump), EDITOR_FIELD(_timeOutsideZoneRequired),
         EDITOR_FIELD(_ensureCanJumpDelay), EDITOR_FIELD(_showDebugGizmos), NAMESPACE("Implementations.Ragdoll"));

namespace game {
namespace {
engine::Transform* MasterOf(const engine::Ref<AnimationFollowCore>& core) {
  return core && core->Setup() ? core->Setup()->Master() : nullptr;
}
}  // namespace

void JumpController::Enable() {
  SetupArena();
  _cancellationTokenSource = std::make_shared<engine::CancelSource>();
  WatchLoop(_cancellationTokenSource->Token());
}

void JumpController::Disable() {
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource.reset();
}

void JumpController::SetupArena() {
  engine::Transform* player = MasterOf(_playerAnimationFollowCore);
  engine::Transform* enemy = MasterOf(_enemyAnimationFollowCore);
  // Without both masters the arena stays unset, and WatchLoop tries again at each check.
  if (!player || !enemy) return;
  _playerStartPosition = player->Position();
  _enemyStartPosition = enemy->Position();
  _mapCenter = (_playerStartPosition + _enemyStartPosition) * 0.5f;
  glm::vec3 d = SafeNormalize(_enemyStartPosition - _playerStartPosition);
  d.y = 0;
  // Fighters who start at one spot, or one right above the other, give no horizontal line, so +z
  // stands in.
  _initialLineDirection = glm::length(d) < 0.01f ? glm::vec3(0, 0, 1) : d;
  _isInitialized = true;
}

bool JumpController::CanPerformJump(AnimationFollowCore* core) const {
  if (!core || !core->IsAlive()) return false;
  if (core->IsJumping() || core->IsFalling() || core->IsDead()) return false;
  // A recovering fighter is held back only when standing is required.
  return !(_requireStandingBeforeJump && core->IsRecovering());
}

engine::Async<> JumpController::WatchLoop(engine::CancelToken token) {
  for (;;) {
    if (token.IsCancelled()) co_return;
    if (!_isInitialized) SetupArena();
    auto update = [&](const engine::Ref<AnimationFollowCore>& core, float& time) {
      engine::Transform* master = MasterOf(core);
      if (!master) return;
      const glm::vec3 p = master->Position();
      const float distance = glm::length(glm::vec2(p.x - _mapCenter.x, p.z - _mapCenter.z));
      // Time grows by one interval per check and drops to 0 on any check inside: with an interval
      // of 0.5 and 2 required, the fourth check outside in a row is enough. Height doesn't count
      // in the distance.
      time = distance > _maxDistanceFromCenter ? time + _checkInterval : 0;
    };
    update(_playerAnimationFollowCore, _playerTimeOutsideZone);
    update(_enemyAnimationFollowCore, _enemyTimeOutsideZone);
    int jumper = -1;  // 1 the player, 0 the enemy
    // The player comes first when both are due; the enemy keeps its time for a later check.
    if (_playerTimeOutsideZone >= _timeOutsideZoneRequired) {
      jumper = 1;
    } else if (_enemyTimeOutsideZone >= _timeOutsideZoneRequired) {
      jumper = 0;
    }
    if (jumper >= 0) {
      AnimationFollowCore* core = (jumper ? _playerAnimationFollowCore : _enemyAnimationFollowCore).Get();
      if (CanPerformJump(core)) {
        co_await engine::Delay(_ensureCanJumpDelay, token);
        // Fetched and checked again, as the fighter may have fallen, died or gone during the
        // delay. If it can't jump now, its time isn't cleared, so the next check can try again.
        core = (jumper ? _playerAnimationFollowCore : _enemyAnimationFollowCore).Get();
        if (CanPerformJump(core)) PerformJump(jumper == 1);
      }
    }
    co_await engine::Delay(_checkInterval, token);
  }
}

void JumpController::PerformJump(bool player) {
  AnimationFollowCore* core = (player ? _playerAnimationFollowCore : _enemyAnimationFollowCore).Get();
  if (!core) return;
  core->TryJump(CalculateJumpTargetPosition(player), _jumpDuration, _jumpHeight);
  (player ? _playerTimeOutsideZone : _enemyTimeOutsideZone) = 0;
}

void JumpController::ForcePlayerJump() {
  if (!_playerAnimationFollowCore) return;
  // PerformJump clears this time again. Neither CanPerformJump nor the delay applies on this path.
  _playerTimeOutsideZone = _timeOutsideZoneRequired;
  PerformJump(true);
}

void JumpController::ForceEnemyJump() {
  if (!_enemyAnimationFollowCore) return;
  _enemyTimeOutsideZone = _timeOutsideZoneRequired;
  PerformJump(false);
}

glm::vec3 JumpController::CalculateJumpTargetPosition(bool player) const {
  const glm::vec3 s = player ? _playerStartPosition : _enemyStartPosition;
  const glm::vec3 o = player ? _enemyStartPosition : _playerStartPosition;
  engine::Transform* opponent = MasterOf(player ? _enemyAnimationFollowCore : _playerAnimationFollowCore);
  const glm::vec3 p = opponent ? opponent->Position() : o;
  const glm::vec3 l = _initialLineDirection;
  // Projects the opponent onto the starting line; when both started at one height, t is the
  // distance along it from the opponent's start. With starts at x = -2 and 2, an enemy now at x =
  // 0, z = 1 gives t = -2 and q at x = 0.
  const float t = (p.x - o.x) * l.x + (p.z - o.z) * l.z;
  const glm::vec3 q{o.x + l.x * t, p.y, o.z + l.z * t};
  const glm::vec3 own{s.x, 0, s.z};
  if (glm::distance(own, q) >= _minDistanceBetweenCharacters) return own;
  // Too close to the opponent, the start gives way to a point the minimum distance from q on the
  // jumper's own side. In the example above, a minimum of 3 exceeds the 2 between start and q, so
  // the player lands at x = -3.
  glm::vec3 target = player ? q - l * _minDistanceBetweenCharacters : q + l * _minDistanceBetweenCharacters;
  target.y = 0;
  return target;
}

}  // namespace game
