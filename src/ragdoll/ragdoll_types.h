#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/describe.h"
#include "engine/scene/component.h"

namespace game {

/// The kind of a rigid limb, from its bone's name. Each left kind is followed by its right kind.
enum class LimbType {
  Hips = 0,
  Spine = 1,
  Head = 2,
  LeftArm = 3,
  RightArm = 4,
  LeftForeArm = 5,
  RightForeArm = 6,
  LeftUpLeg = 7,
  RightUpLeg = 8,
  LeftLeg = 9,
  RightLeg = 10,
  Other = 11
};

/// A vector longer than 0.00001 divided by its length; a shorter one becomes zero.
glm::vec3 SafeNormalize(glm::vec3 v);
/// SafeNormalize of the vector with its height set to 0.
glm::vec3 FlatNormalize(glm::vec3 v);

/// PD gains of one limb's pull toward its animated pose.
class PD_Settings final : public engine::Described {
  DESCRIBED(PD_Settings);

 public:
  PD_Settings() = default;
  PD_Settings(std::string name, float pForce, float dForce)
      : _pdName(std::move(name)), PForce(pForce), DForce(dForce) {}
  const std::string& Name() const { return _pdName; }

  std::string _pdName;   // the bone the gains belong to
  float PForce = 8;      // 1/s² per metre of error, as a velocity change per step
  float DForce = 0.01f;  // s, weight of the error's rate of change
};

/// The lowest weight a hit may give a limb whose bone name contains `BoneName`.
class BoneLimitSettings final : public engine::Described {
  DESCRIBED(BoneLimitSettings);

 public:
  BoneLimitSettings() = default;
  BoneLimitSettings(std::string name, float minWeight) : BoneName(std::move(name)), MinBlendWeight(minWeight) {}

  std::string BoneName;
  float MinBlendWeight = 0;
};

/// Marks a physical bone that stays out of the simulation until death.
class SkipBone final : public engine::Component {
  DESCRIBED(SkipBone);
};

/// Marks a child of a bone that is no bone itself (a drawn part or a hat): the set-up leaves it and all under it out
/// of the skeletons, so the slave may carry looks the master has not.
class BoneAttachment final : public engine::Component {
  DESCRIBED(BoneAttachment);
};

/// The horizontal fight line through both fighters; positions are projected onto it keeping their height.
class LineProjector final {
 public:
  void Initialize(glm::vec3 originPosition, glm::vec3 targetPosition);
  glm::vec3 ProjectPosition(glm::vec3 position) const;
  glm::vec3 ProjectPositionWithGroundOffset(glm::vec3 position, float groundY, float groundOffset) const;
  bool IsInitialized() const { return _isInitialized; }
  glm::vec3 LineDirection() const { return _initialLineDirection; }

 private:
  glm::vec3 _initialLineDirection{0};
  glm::vec3 _initialOriginPosition{0};
  bool _isInitialized = false;
};

}  // namespace game

template <>
struct engine::EnumNames<game::LimbType> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<game::LimbType, const char*> kValues[] = {{game::LimbType::Hips, "Hips"},
                                                                       {game::LimbType::Spine, "Spine"},
                                                                       {game::LimbType::Head, "Head"},
                                                                       {game::LimbType::LeftArm, "LeftArm"},
                                                                       {game::LimbType::RightArm, "RightArm"},
                                                                       {game::LimbType::LeftForeArm, "LeftForeArm"},
                                                                       {game::LimbType::RightForeArm, "RightForeArm"},
                                                                       {game::LimbType::LeftUpLeg, "LeftUpLeg"},
                                                                       {game::LimbType::RightUpLeg, "RightUpLeg"},
                                                                       {game::LimbType::LeftLeg, "LeftLeg"},
                                                                       {game::LimbType::RightLeg, "RightLeg"},
                                                                       {game::LimbType::Other, "Other"}};
};
