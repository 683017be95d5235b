#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

/// How values between two keys are found: straight, or eased in and out so that motion rests at each key.
enum class Interpolation { Linear, Smooth };

template <>
struct EnumNames<Interpolation> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<Interpolation, const char*> kValues[] = {{Interpolation::Linear, "Linear"},
                                                                      {Interpolation::Smooth, "Smooth"}};
};

/// One key of a position or scale curve: seconds from the clip's start, and the value there.
struct VectorKey final : Described {
  DESCRIBED(VectorKey);

 public:
  float _time = 0;
  glm::vec3 _value{0};
};

/// One key of a rotation curve; content gives Euler degrees or a quaternion.
struct RotationKey final : Described {
  DESCRIBED(RotationKey);

 public:
  float _time = 0;
  glm::quat _value{1, 0, 0, 0};
};

/// The curves of one bone, named by its path of object names below the animated object ("rig:Hips/rig:Spine").
/// Keys are in time order. A curve without keys leaves that part of the bone's pose alone.
struct BoneTrack final : Described {
  DESCRIBED(BoneTrack);

 public:
  std::optional<glm::quat> SampleRotation(float time, float length, bool loop) const;
  std::optional<glm::vec3> SamplePosition(float time, float length, bool loop) const;
  std::optional<glm::vec3> SampleScale(float time, float length, bool loop) const;

  std::string _path;
  Interpolation _interpolation = Interpolation::Linear;
  std::vector<RotationKey> _rotation;  // local rotation
  std::vector<VectorKey> _position;    // local position, metres
  std::vector<VectorKey> _scale;       // local scale
};

/// A call that a clip makes when playback passes its time: the function name and its one optional argument.
struct AnimationEvent final : Described {
  DESCRIBED(AnimationEvent);

 public:
  float Time() const { return _time; }
  const std::string& FunctionName() const { return _functionName; }
  const std::string& StringParameter() const { return _stringParameter; }
  float FloatParameter() const { return _floatParameter; }
  int IntParameter() const { return _intParameter; }

  float _time = 0;  // seconds from the clip's start
  std::string _functionName;
  std::string _stringParameter;
  float _floatParameter = 0;
  int _intParameter = 0;
};

/// Components on an animator's object that take the events of the clips it plays. Every event goes to every
/// receiver; a receiver acts on the function names it knows.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};

/// Keyed local poses of a set of bones, loaded from content/clips/.
class AnimationClip final : public Asset {
  DESCRIBED(AnimationClip);

 public:
  /// Seconds: the given length, else the time of the last key or event.
  float Length() const;
  bool IsLooping() const { return _loop; }
  const std::vector<BoneTrack>& Bones() const { return _bones; }
  /// In time order, as authored.
  const std::vector<AnimationEvent>& Events() const { return _events; }

 private:
  float _length = 0;  // seconds; 0 takes the last key's time
  bool _loop = false;
  std::vector<BoneTrack> _bones;
  std::vector<AnimationEvent> _events;
  mutable std::optional<float> _measured;  // the last key's time, found on first use
};

}  // namespace engine
