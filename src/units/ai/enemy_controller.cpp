/*
 * Runs an armed opponent that swings its aim toward the player and fires by adding a request
 * attribute to its unit. Enable draws the values and starts a coroutine loop, which aims, idles or
 * asks for a refresh. The coroutine makes decisions and keeps time, while Tick moves the angle
 * each frame. They meet in the aiming flag, target angle, velocity, start time and duration.
 * Disable cancels the loop's token and stops Tick's work. Construct must come before Enable, which
 * uses both managers.
 */
#include "units/ai/enemy_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "match/devices/device.h"
#include "match/flow/gameplay_behaviours_controller.h"
#include "progression/levels/weapons_manager.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/collision_detectors.h"
#include "ragdoll/hit_system_controller.h"
#include "ragdoll/recoil_controller.h"
#include "ragdoll/target_follow_controller.h"
#include "units/ai/smurf_manager.h"
#include "units/characteristics/characteristics.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game {

namespace {
// Degrees per radian, for the result of atan2.
constexpr float kDegrees = 57.29578f;
constexpr float kSmurfDamage = 1.2f;

double Now() { return engine::Engine::Current().time.Now(); }
float DeltaTime() { return engine::Engine::Current().time.DeltaTime(); }
/// Uniform between two bounds given in either order, both included.
float Between(float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); }
bool Active() { return GameplayBehavioursController::GameplayActive(); }
// Climbs to the topmost parent; a transform without one is its own root. Comparing root addresses
// tells whether two limbs belong to the same hierarchy.
const engine::Transform& Root(const engine::Transform& t) {
  const engine::Transform* r = &t;
  while (r->Parent()) r = r->Parent();
  return *r;
}
}  // namespace

void EnemyController::Construct(WeaponsManager& weaponsManager, SmurfManager& smurfManager) {
  _weaponsManager = &weaponsManager;
  _smurfManager = &smurfManager;
}

void EnemyController::Enable() {
  _deviceAttribute = _unit->GetAttribute<VariablesTag, DeviceAttribute>();
  _localTargetAttribute = _unit->GetAttribute<VariablesTag, LocalTargetTransformAttribute>();
  // Asked once and reused, so the drawn values and the raised damage agree on the kind of enemy.
  const bool isSmurf = _smurfManager->ShouldSpawnSmurf();
  _aiValues.emplace(_weaponsManager->GetAiValues(isSmurf));
  // Not awaited: it waits on its own for a device while Enable carries on.
  if (isSmurf) IncreaseDamage();
  if (_recoilController && _animationFollowCore && _animationFollowCore->Setup())
    _recoilController->Initialize(*_animationFollowCore->Setup(), *_targetFollowController);
  // Disable cancels the old source, so each enabling needs a new one for its loop.
  _cancellationTokenSource = engine::CancelSource();
  // Room for every limb of both fighters and the arena, so that the aim's casts never grow the list mid-duel.
  _castHits.reserve(64);
  // Starting from the present angle keeps the first idle frame from jerking the arm.
  _idleTargetAngle = CurrentAngle();
  _lastIdleTargetChangeTime = Now();
  // An aim or cooldown cut short by the last disabling must not hold the gun for good.
  _canShoot = true;
  _isAiming = false;
  // Set after the values exist, because Tick reads them as soon as this is true.
  _initialized = true;
  AIBehaviorLoop(_cancellationTokenSource.Token());
}

void EnemyController::Disable() {
  _cancellationTokenSource.Cancel();
  _initialized = false;
}

float EnemyController::CurrentAngle() const { return _targetFollowController->CurrentAngle(); }

bool EnemyController::HoldsDevice() const { return _deviceAttribute && _deviceAttribute->Value(); }

bool EnemyController::HasReloadRequired() const {
  return HoldsDevice() && _deviceAttribute->Value()->ContainAttribute<EffectsTag, ReloadRequiredAttribute>();
}

engine::Async<> EnemyController::IncreaseDamage() {
  co_await engine::WaitUntil([this] { return HoldsDevice(); });
  auto damage = _deviceAttribute->Value()->GetAttribute<CharacteristicsTag, DamageAttribute>();
  if (!damage) co_return;
  // Rounds to a whole number: 25 becomes 30, and 12 becomes 14.4 and then 14.
  const int32_t v = static_cast<int32_t>(std::nearbyint(damage->Value() * kSmurfDamage));
  // The maximum is raised first, so the new value doesn't exceed it when set.
  damage->SetMaxValue(v);
  damage->SetValue(v);
}

engine::Async<> EnemyController::AIBehaviorLoop(engine::CancelToken token) {
  co_await engine::Delay(1, token);
  while (!token.IsCancelled() && Active()) {
    // Three cases: a ready weapon starts an aim, a missing one is looked for again next frame, and
    // one that needs reloading leads to a refresh request.
    if (_canShoot && HoldsDevice() && !HasReloadRequired()) {
      co_await AimAndShoot(token);
    } else if (!HasReloadRequired()) {
      co_await engine::NextFrame(token);
    } else {
      _unit->AddAttribute<EffectsTag, RefreshEffectAttribute>();
      // The pause gives the request time to act and keeps it from being repeated every frame.
      co_await engine::Delay(0.5, token);
    }
  }
}

engine::Async<> EnemyController::AimAndShoot(engine::CancelToken token) {
  const AICalculatedValues& v = Values();
  _isAiming = true;
  _hasOvershot = false;
  // Stays false until the cooldown at the end has passed.
  _canShoot = false;
  // Hit or miss is settled before the arm moves; the target angle and the final check both follow
  // this choice.
  const bool shouldHit = engine::Random::Value() <= v.HitChance();
  _targetAngle = CalculateTargetAngle(shouldHit);
  _aimStartTime = Now();
  _totalAimDuration = Between(v.MinAimTime(), v.MaxAimTime());
  // The speed would cover the angle in 70% of the aim time: 42 degrees in 2 seconds gives 42 / 1.4
  // = 30 degrees per second.
  float speed = std::abs(_targetAngle - CurrentAngle()) / (_totalAimDuration * 0.7f);
  // An overshooting aim is 1.3 to 2 times as fast, so 30 becomes 39 to 60.
  if (engine::Random::Value() <= v.OvershootChance()) speed *= engine::Random::Range(1.3f, 2.0f);
  _aimVelocity = _targetAngle > CurrentAngle() ? speed : -speed;

  // This loop only watches the clock; Tick turns the arm meanwhile.
  while (_isAiming && !token.IsCancelled() && Active()) {
    if (Now() - _aimStartTime >= _totalAimDuration) {
      // The aiming flag is still set during this delay, so Tick keeps moving the arm until the
      // shot.
      co_await engine::Delay(Between(v.MinShootDelay(), v.MaxShootDelay()), token);
      // The weapon may have gone during the aim (a dying fighter's is dropped): nothing is left to fire.
      if (HoldsDevice() && ValidateShot(shouldHit)) _unit->AddAttribute<EffectsTag, UseEffectAttribute>();
      _isAiming = false;
      // Picks an idle target around the angle where the aim ended, replacing the one from before
      // it.
      SetNewIdleTarget();
    }
    co_await engine::NextFrame(token);
  }
  co_await engine::Delay(v.ShootCooldown(), token);
  _canShoot = true;
}

float EnemyController::CalculateTargetAngle(bool shouldHit) {
  const AICalculatedValues& v = Values();
  float y;
  if (shouldHit) {
    // The lower limit lies 0.1 above the mean height of the feet: heights 0 and 0.2 give (0 + 0.2
    // + 0.2) * 0.5 = 0.2.
    y = Between((_playerLeftFoot->Position().y + _playerRightFoot->Position().y + 0.2f) * 0.5f,
                _playerHead->Position().y);
  } else {
    const float m = Between(v.MinMissDistance(), v.MaxMissDistance());
    // About 70% of planned misses go above the head, the rest below the left foot.
    y = engine::Random::Value() > 0.3f ? _playerHead->Position().y + m : _playerLeftFoot->Position().y - m;
  }
  const glm::vec3 hips = _playerHips->Position();
  const glm::vec3 shoulder = _enemyShoulder->Position();
  // The horizontal distance is never negative, so the angle lies between -90 and 90. A rise of 1
  // over a distance of 10 gives about 5.7 degrees.
  const float h = glm::length(glm::vec2(hips.x - shoulder.x, hips.z - shoulder.z));
  return std::atan2(y - shoulder.y, h) * kDegrees;
}

bool EnemyController::ValidateShot(bool shouldHit) {
  engine::Transform* aim = _localTargetAttribute ? _localTargetAttribute->Value().Get() : nullptr;
  // Without a cast nothing can be hit, so only a planned miss may be fired.
  if (!aim || !_playerHips) return !shouldHit;
  const glm::vec3 o = aim->Position();
  glm::vec3 dir{_playerHips->Position().x - o.x, 0, _playerHips->Position().z - o.z};
  const float length = glm::length(dir);
  // Avoids dividing by almost zero when the hips are directly above or below the aim point.
  dir = length > 1e-5f ? dir / length : glm::vec3(0);
  // Clears the last shot's pointers, since a cast with fewer hits would leave old ones in the
  // later slots.
  _castResults.fill(nullptr);
  engine::Engine::Current().physics().SphereCastAll(o, _sphereRadius, dir, _castDistance, _raycastLayers, _castHits);
  for (size_t i = 0; i < _castHits.size() && i < _castResults.size(); ++i)
    _castResults[i] = &_castHits[i].GetTransform();
  // Only the player's limbs count: the cast starts at the enemy's own hand, inside its own arm.
  const engine::Transform& player = Root(*_playerHips);
  bool hit = false;
  for (engine::Transform* t : _castResults)
    if (t && &Root(*t) == &player && t->GetSceneObject().GetComponent<HittableCollisionDetector>()) hit = true;
  // The shot goes out only if the cast agrees with the plan: a planned miss that would strike the
  // player is held back too.
  return hit == shouldHit;
}

void EnemyController::Tick() {
  if (!Active() || !_initialized) return;
  // Idle movement pauses during recoil, while aiming continues through it.
  if (_isAiming)
    UpdateAimingMovement();
  else if (!_recoilController || !_recoilController->IsRecoiling())
    UpdateIdleMovement();
}

void EnemyController::UpdateAimingMovement() {
  const AICalculatedValues& v = Values();
  const float c = CurrentAngle();
  const float t = _targetAngle;
  const float dt = DeltaTime();
  const float progress = static_cast<float>((Now() - _aimStartTime) / _totalAimDuration);
  // Happens at most once per aim, when the arm comes within half a degree while still moving
  // faster than 2 degrees per second.
  if (!_hasOvershot && std::abs(t - c) < 0.5f && std::abs(_aimVelocity) > 2) {
    _hasOvershot = true;
    const float k = std::abs(Between(v.MinOvershoot(), v.MaxOvershoot()));
    // Half the drawn amount is added in the direction of travel: with 20 drawn, 30 becomes 40 and
    // -30 becomes -40.
    _aimVelocity += (_aimVelocity >= 0 ? k : -k) * 0.5f;
  }
  if (progress > 0.4f) _aimVelocity = (_aimVelocity - v.CorrectionForce() * (t - c) * dt) * v.CorrectionDamping();
  _targetFollowController->SetAngle(c + _aimVelocity * dt);
}

void EnemyController::UpdateIdleMovement() {
  const AICalculatedValues& v = Values();
  if (Now() - _lastIdleTargetChangeTime >= v.IdleTargetChangeInterval()) SetNewIdleTarget();
  // At 8 degrees per second, a frame of 0.02 seconds allows 0.16 degrees.
  const float step = v.IdleMovementSpeed() * DeltaTime();
  const float c = CurrentAngle();
  // Landing exactly on the target once it is within one step stops the arm from swinging back and
  // forth across it.
  if (std::abs(_idleTargetAngle - c) <= step)
    _targetFollowController->SetAngle(_idleTargetAngle);
  else
    _targetFollowController->SetAngle(_idleTargetAngle >= c ? c + step : c - step);
}

void EnemyController::SetNewIdleTarget() {
  const float range = Values().IdleMovementRange();
  // The range is counted from the current angle, not from a fixed rest pose: at 10 degrees with
  // range 25, the target lies between -15 and 35.
  _idleTargetAngle = CurrentAngle() + engine::Random::Range(-range, range);
  _lastIdleTargetChangeTime = Now();
}

}  // namespace game

// The scene references and cast settings are editor fields, while the two managers come through
// the injected Construct.
DESCRIBE(game::EnemyController, engine::Component, EDITOR_FIELD(_unit), EDITOR_FIELD(_targetFollowController),
         EDITOR_FIELD(_enemyShoulder), EDITOR_FIELD(_recoilController), EDITOR_FIELD(_animationFollowCore),
         EDITOR_FIELD(_playerHips), EDITOR_FIELD(_playerHead), EDITOR_FIELD(_playerLeftFoot),
         EDITOR_FIELD(_playerRightFoot), EDITOR_FIELD(_raycastLayers), EDITOR_FIELD(_sphereRadius),
         EDITOR_FIELD(_castDistance), NAMESPACE("Implementations.AI"), INJECT(Construct));
