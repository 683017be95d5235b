#pragma once
#include <memory>
#include <string>

#include "framework/attributes/abstract_attribute.h"
#include "framework/attributes/attributable.h"

namespace game {

/// How hard and how long one weapon's shots kick the shooter.
class RecoilData final : public IData {
  DESCRIBED(RecoilData);

 public:
  float BodyRecoilForce() const { return _bodyRecoilForce; }
  float ArmRecoilAngle() const { return _armRecoilAngle; }
  float ElbowBendAngle() const { return _elbowBendAngle; }
  float BodyWeight() const { return _bodyWeight; }
  float BodyDelay() const { return _bodyDelay; }
  float BodyDuration() const { return _bodyDuration; }
  float ShakeDuration() const { return _shakeDuration; }
  float ArmDuration() const { return _armDuration; }
  float ElbowBendDuration() const { return _elbowBendDuration; }
  float ElbowReturnDuration() const { return _elbowReturnDuration; }

  float _bodyRecoilForce = 210;       // push strength, m/s² at the envelope's peak
  float _armRecoilAngle = 25;         // degrees of upward aim kick
  float _elbowBendAngle = 45;         // degrees added to the current bend
  float _bodyWeight = 0.08f;          // blend weight during the push
  float _bodyDelay = 0.35f;           // s before the weight recovers
  float _bodyDuration = 0.35f;        // s of the push; the recovery ends then
  float _shakeDuration = 0.3f;        // s
  float _armDuration = 0.3f;          // s
  float _elbowBendDuration = 0.25f;   // s
  float _elbowReturnDuration = 0.6f;  // s
};

/// A weapon's recoil data, under its CharacteristicsTag. A copy shares the same data.
class RecoilDataAttribute final : public AbstractValueAttribute<RecoilDataAttribute, std::shared_ptr<RecoilData>> {};

}  // namespace game
