/*
 * Throws a ragdoll toward a point on the fight line and hands the body back to the animation after
 * it lands. TryJump runs as one coroutine over several frames: it stops recoveries and lowers the
 * blend weight, sets each body's velocity and spin, waits for landing, moves the master to the
 * body, then starts the recoveries. The static functions supply the common launch velocity and the
 * random spread around it. Initialize must come first, since TryJump returns at once without a
 * core.
 */
#include "ragdoll/jump_system_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "ragdoll/animation_follow_core.h"
#include "ragdoll/animation_follow_setup.h"
#include "ragdoll/hit_system_controller.h"
#include "ragdoll/limb_weight_controller.h"
#include "ragdoll/recovery_controller.h"
#include "ragdoll/weight_recovery_controller.h"

DESCRIBE(game::JumpSystemController, engine::Component, EDITOR_FIELD(_limbRecoveryDelay),
         EDITOR_FIELD(_limbRecoveryDuration), NAMESPACE("Implementations.Ragdoll"));

namespace game {
namespace {
float Draw(float a, float b) { return engine::Engine::Current().random.Range(a, b); }
constexpr glm::vec3 kUp{0, 1, 0};
}  // namespace

void JumpSystemController::Initialize(AnimationFollowSetup& setup) {
  _setup = &setup;
  _core = setup.Core();
  _limbWeightController = setup.GetLimbWeightController();
  _hitSystemController = setup.GetHitSystemController();
  _recoveryController = setup.GetRecoveryController();
  _weightRecoveryController = setup.GetWeightRecoveryController();
}

glm::vec3 JumpSystemController::BaseVelocity(glm::vec3 h, glm::vec3 target, float d, float height, float g) {
  const float half = d / 2;
  const float vy = (std::max(h.y, target.y) + height - h.y) / half + std::abs(g) * 0.5f * half;
  return {(target.x - h.x) / d, vy, (target.z - h.z) / d};
}

engine::Async<> JumpSystemController::TryJump(glm::vec3 target, float duration, float height) {
  if (!_core || _core->IsJumping() || _core->IsDead()) co_return;
  // Set before the first wait, so a second call in the meantime returns at the check above.
  _core->SetJumping(true);
  // Both kinds of recovery raise weights over time, so they stop before the blend weight is
  // lowered.
  if (_weightRecoveryController) _weightRecoveryController->StopCurrentRecovery();
  if (_limbWeightController) _limbWeightController->CancelAllLimbRecoveries();
  _core->TryReduceBlendWeight(0);
  co_await engine::NextFrame();

  const auto& bodies = _setup->SlaveRigidbodies();
  const auto& types = _setup->LimbTypes();
  // Body 0 stands for the whole ragdoll: the arc starts at its position, its mass sets the kick
  // strength, and the master later follows it.
  if (!bodies.empty() && bodies[0]) {
    const glm::vec3 h = bodies[0]->Position();
    target = _setup->GetLineProjector().ProjectPosition(target);
    const glm::vec3 base = BaseVelocity(h, target, duration, height, engine::Engine::Current().physics().Gravity().y);
    glm::vec3 centre{0};
    float mass = 0;
    for (auto& body : bodies)
      if (body) centre += body->Mass() * body->Position(), mass += body->Mass();
    if (mass > 0) centre /= mass;
    std::vector<glm::vec3> linear(bodies.size()), angular(bodies.size());
    glm::vec3 momentum{0};
    for (size_t i = 0; i < bodies.size(); ++i) {
      if (!bodies[i]) continue;
      const LimbType type = i < types.size() ? types[i] : LimbType::Other;
      linear[i] = CalculateEnhancedLimbVelocity(base, type, bodies[i]->Position(), centre, bodies[0]->Mass());
      angular[i] = CalculateLimbAngularVelocity(type);
      momentum += bodies[i]->Mass() * linear[i];
    }
    // The random limb velocities shift the mean, so one shared correction brings the mass-weighted
    // mean back to base. Masses 3 and 1 at speeds 4 and 8 average 5; for a base of 6 the
    // correction is +1, and 5 and 9 then average 6. The jitter is added afterwards and stays
    // uncorrected.
    const glm::vec3 correction = mass > 0 ? base - momentum / mass : glm::vec3(0);
    for (size_t i = 0; i < bodies.size(); ++i) {
      if (!bodies[i]) continue;
      const glm::vec3 jitter{Draw(-0.3f, 0.3f), Draw(-0.2f, 0.4f), Draw(-0.3f, 0.3f)};
      bodies[i]->SetVelocity(linear[i] + correction + jitter);
      bodies[i]->SetAngularVelocity(angular[i]);
    }
  }
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (_hitSystemController) co_await _hitSystemController->WaitForLanding();

  if (engine::Transform* master = _setup->Master(); master && !bodies.empty() && bodies[0]) {
    const glm::vec3 q = _setup->GetLineProjector().ProjectPosition(bodies[0]->Position());
    const glm::vec3 m = master->Position();
    const glm::vec3 goal{q.x, m.y, q.z};
    const glm::vec3 offset = goal - m;
    const float distance = glm::length(glm::vec2(offset.x, offset.z));
    // The master keeps its height and moves at most 3: a body 5 away draws it 3 closer, one 2 away
    // brings it all the way.
    master->SetPosition(distance > 3 ? m + FlatNormalize(offset) * 3.0f : goal);
  }
  // Cleared only after the master has moved, because KnockbackController ignores forces while the
  // flag is set. A new jump may start from here on, and it stops the recoveries begun below.
  _core->SetJumping(false);
  if (_limbWeightController)
    _limbWeightController->ApplyLimbRecoveryForDisplacedLimbs(_limbRecoveryDelay, _limbRecoveryDuration);
  if (_weightRecoveryController && _recoveryController)
    co_await _weightRecoveryController->StartRecovery(
        WeightRecoveryController::RecoveryType::Jump, _core->DefaultBlend(), 0,
        _recoveryController->GetRecoveryDuration(), _recoveryController->GetRecoveryCurve(), true, true);
}

glm::vec3 JumpSystemController::CalculateEnhancedLimbVelocity(glm::vec3 base, LimbType type, glm::vec3 p,
                                                              glm::vec3 centre, float hipsMass) {
  const glm::vec3 r = p - centre;
  const glm::vec3 n = SafeNormalize(r);
  // The s range scales the shared velocity, the k ranges add a kick per axis, and the swing range
  // sets a horizontal push around the centre. Left and right limbs use mirrored kx ranges.
  struct Row {
    float s0, s1, kx0, kx1, ky0, ky1, kz0, kz1, swing0, swing1;
    int swing;  // 0 none, 1 cross(up, n), -1 cross(n, up)
  };
  Row row{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  switch (type) {
    case LimbType::Hips:
      row = {1, 1.5f, -1, 1, 0, 0, -1, 1, 0, 0, 0};
      break;
    case LimbType::Spine:
      row = {0.8f, 1.2f, -2, 2, -1, 3, -2, 2, 0, 0, 0};
      break;
    case LimbType::Head:
      row = {1.1f, 1.4f, -3, 3, 2, 5, -3, 3, 0, 0, 0};
      break;
    case LimbType::LeftArm:
      row = {0.7f, 1.1f, -8, -2, 2, 8, -6, 6, 3, 8, 1};
      break;
    case LimbType::RightArm:
      row = {0.7f, 1.1f, 2, 8, 2, 8, -6, 6, 3, 8, 1};
      break;
    case LimbType::LeftForeArm:
      row = {1.5f, 2.5f, -12, -4, 1, 6, -10, 10, 5, 12, 1};
      break;
    case LimbType::RightForeArm:
      row = {1.5f, 2.5f, 4, 12, 1, 6, -10, 10, 5, 12, 1};
      break;
    case LimbType::LeftUpLeg:
      row = {0.9f, 1.2f, -4, 1, -2, 4, -5, 5, 0, 0, 0};
      break;
    case LimbType::RightUpLeg:
      row = {0.9f, 1.2f, -1, 4, -2, 4, -5, 5, 0, 0, 0};
      break;
    case LimbType::LeftLeg:
      row = {1.2f, 1.8f, -6, 2, -3, 6, -4, 4, 2, 6, -1};
      break;
    case LimbType::RightLeg:
      row = {1.2f, 1.8f, -2, 6, -3, 6, -4, 4, 2, 6, -1};
      break;
    case LimbType::Other:
      row = {0.8f, 1.3f, -6, 6, -2, 3, -6, 6, 0, 0, 0};
      break;
  }
  const float s = Draw(row.s0, row.s1);
  glm::vec3 k{Draw(row.kx0, row.kx1), Draw(row.ky0, row.ky1), Draw(row.kz0, row.kz1)};
  // The cross product is as long as the horizontal part of n, so a limb straight above or below
  // the centre gets no swing.
  if (row.swing == 1) k += glm::cross(kUp, n) * Draw(row.swing0, row.swing1);
  if (row.swing == -1) k += glm::cross(n, kUp) * Draw(row.swing0, row.swing1);
  // Lighter hips give a stronger kick: mass 1 gives 2, while mass 10 would give 0.2 and is held at
  // 0.5.
  const float f = std::clamp(2 / std::max(hipsMass, 0.1f), 0.5f, 3.0f);
  const float noiseX = std::sin(3.14f * r.x) * Draw(-2, 2);
  const float noiseY = std::cos(3.14f * r.z) * Draw(-1, 3);
  const float noiseZ = std::sin(3.14f * r.y) * Draw(-2, 2);
  return base * s + k * f + glm::vec3(noiseX, noiseY, noiseZ);
}

glm::vec3 JumpSystemController::CalculateLimbAngularVelocity(LimbType type) {
  // Drawn before the switch, so a forearm uses six random draws and the other cases four.
  const glm::vec3 abc{Draw(-10, 10), Draw(-10, 10), Draw(-10, 10)};
  switch (type) {
    case LimbType::LeftForeArm:
    case LimbType::RightForeArm:
      return {Draw(-25, 25), Draw(-20, 20), Draw(-30, 30)};
    case LimbType::Hips:
      return abc * Draw(0.5f, 1);
    case LimbType::Spine:
      return abc * Draw(0.7f, 1.2f);
    case LimbType::Head:
      return abc * Draw(1.2f, 2);
    case LimbType::LeftArm:
    case LimbType::RightArm:
      return abc * Draw(1.5f, 2.5f);
    case LimbType::LeftUpLeg:
    case LimbType::RightUpLeg:
      return abc * Draw(1, 1.5f);
    case LimbType::LeftLeg:
    case LimbType::RightLeg:
      return abc * Draw(1.3f, 2);
    case LimbType::Other:
      return abc * Draw(0.8f, 1.5f);
  }
  return abc;
}

}  // namespace game
