#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/async.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

class AnimationFollowSetup;
class AnimationFollowCore;
class AttributableSceneObjectInstance;
class RecoilData;
class RecoveryController;
class TargetFollowController;
class WeightRecoveryController;

/// A factor on the recoil push and shake of the slave body with the same index; the name only labels it.
class BoneRecoilModifier final : public engine::Described {
  DESCRIBED(BoneRecoilModifier);

 public:
  BoneRecoilModifier() = default;
  BoneRecoilModifier(std::string name, float modifier) : BoneName(std::move(name)), Modifier(modifier) {}

  std::string BoneName;
  float Modifier = 1;
};

/// Each shot kicks the shooter's ragdoll in four parts at once: a backward push of the body, a random shake, an
/// upward kick of the aim and a quick bend and return of the elbow. The next shot cuts the previous recoil short.
class RecoilController final : public engine::Component {
  DESCRIBED(RecoilController);

 public:
  void Initialize(AnimationFollowSetup& setup, TargetFollowController& targetFollowController);
  /// Fire-and-forget; the device carries its recoil data under CharacteristicsTag.
  engine::Async<> ApplyRecoil(engine::Ref<AttributableSceneObjectInstance> device);
  bool IsRecoiling() const { return _isRecoiling; }
  float CurrentElbowBend() const { return _currentElbowBend; }

 private:
  void Destroyed() override;
  float Modifier(size_t index) const;
  engine::Async<> ApplyBodyRecoil(engine::CancelToken token, std::shared_ptr<RecoilData> data);
  engine::Async<> ApplyBodyShake(engine::CancelToken token, std::shared_ptr<RecoilData> data);
  engine::Async<> ApplyArmRecoil(engine::CancelToken token, std::shared_ptr<RecoilData> data);
  engine::Async<> ApplyElbowRecoil(engine::CancelToken token, std::shared_ptr<RecoilData> data);
  engine::Async<> BendElbow(float startBend, float targetBend, float bendDuration, engine::Curve curve,
                            engine::CancelToken token);
  /// Ends quietly when the part is cancelled.
  static engine::Async<> Quietly(engine::Async<> part);

  float _fallRecoilMultiplier = 0.5f;
  engine::Curve _bodyRecoilCurve = engine::Curve::EaseInOut(0, 1, 1, 0);
  /// The rise of the blend weight back to the default after the push.
  engine::Curve _bodyRecoveryCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  glm::vec3 _shakeIntensity{0.1f, 0.05f, 0.1f};  // m/s per axis
  engine::Curve _shakeCurve = engine::Curve::EaseInOut(0, 1, 1, 0);
  engine::Curve _armRecoilCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  engine::Ref<engine::Transform> _elbowTransform;
  float _maxElbowBendAngle = 30;      // degrees
  glm::vec3 _elbowBendAxis{1, 0, 0};  // the elbow's hinge in its own frame; a bend turns -angle about it
  engine::Curve _elbowBendCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  engine::Curve _elbowReturnCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  std::vector<BoneRecoilModifier> _boneRecoilModifiers;
  TargetFollowController* _targetFollowController = nullptr;
  WeightRecoveryController* _weightRecoveryController = nullptr;
  AnimationFollowSetup* _setup = nullptr;
  AnimationFollowCore* _core = nullptr;
  RecoveryController* _recoveryController = nullptr;
  std::shared_ptr<engine::CancelSource> _recoilTokenSource;
  std::shared_ptr<engine::CancelSource> _elbowRecoilTokenSource;
  float _currentElbowBend = 0;  // degrees
  float _defaultElbowBend = 0;
  glm::quat _elbowInitialRotation{1, 0, 0, 0};
  bool _isRecoiling = false;
};

}  // namespace game
