#pragma once
#include <memory>

#include "engine/core/async.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace game {

class AnimationFollowSetup;
class AnimationFollowCore;
class RecoveryController;
class GroundChecker;

/// Runs typed recoveries of the blend weight: after a delay the weight rises from where it is to a target along a
/// curve. A new recovery stops the current one; a recoil recovery never interrupts another.
class WeightRecoveryController final : public engine::Component {
  DESCRIBED(WeightRecoveryController);

 public:
  enum class RecoveryType { Null = 0, Hit = 1, Fall = 2, Jump = 3, Recoil = 4 };

  void Initialize(AnimationFollowSetup& setup);
  engine::Async<> StartRecovery(RecoveryType recoveryType, float targetWeight, float delay, float duration,
                                engine::Curve curve, bool resetPosition, bool canRepositionTowardsEnemy);
  void StopCurrentRecovery();
  engine::Async<> PerformRecovery(float targetWeight, float delay, float duration, engine::Curve curve,
                                  bool resetPosition, bool canRepositionTowardsEnemy, engine::CancelToken token);

  bool IsRecovering() const { return _currentRecoveryTokenSource != nullptr; }
  RecoveryType CurrentRecoveryType() const { return _currentRecoveryType; }

 private:
  void Destroyed() override { StopCurrentRecovery(); }
  /// Steps that a recovery takes before it becomes current; false when it must not start.
  bool Admit(RecoveryType type);

  RecoveryType _currentRecoveryType = RecoveryType::Null;
  AnimationFollowCore* _core = nullptr;
  std::shared_ptr<engine::CancelSource> _currentRecoveryTokenSource;
  RecoveryController* _recoveryController = nullptr;
  GroundChecker* _groundChecker = nullptr;
};

}  // namespace game

template <>
struct engine::EnumNames<game::WeightRecoveryController::RecoveryType> {
  using T = game::WeightRecoveryController::RecoveryType;
  static constexpr bool kNamed = true;
  static constexpr std::pair<T, const char*> kValues[] = {
      {T::Null, "Null"}, {T::Hit, "Hit"}, {T::Fall, "Fall"}, {T::Jump, "Jump"}, {T::Recoil, "Recoil"}};
};
