#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<AnimatorParameterType, const char*> kValues[] = {
      {AnimatorParameterType::Float, "Float"},
      {AnimatorParameterType::Int, "Int"},
      {AnimatorParameterType::Bool, "Bool"},
      {AnimatorParameterType::Trigger, "Trigger"}};
};

/// A named value that transitions and blend trees read. `_default` is the start value (0 or 1 for bools).
struct AnimatorParameter final : Described {
  DESCRIBED(AnimatorParameter);

 public:
  std::string _name;
  AnimatorParameterType _type = AnimatorParameterType::Float;
  float _default = 0;
};

/// If and IfNot test bools and triggers; Greater and Less floats and ints; Equals and NotEqual ints.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<ConditionMode> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<ConditionMode, const char*> kValues[] = {
      {ConditionMode::If, "If"},     {ConditionMode::IfNot, "IfNot"},   {ConditionMode::Greater, "Greater"},
      {ConditionMode::Less, "Less"}, {ConditionMode::Equals, "Equals"}, {ConditionMode::NotEqual, "NotEqual"}};
};

struct AnimatorCondition final : Described {
  DESCRIBED(AnimatorCondition);

 public:
  std::string _parameter;
  ConditionMode _mode = ConditionMode::If;
  float _threshold = 0;
};

/// A move to state `_to` once every condition holds and, with an exit time, once the source state has played that
/// far (normalized: 1 is one whole pass). It cross-fades over `_duration` seconds. Triggers it tests are consumed.
struct AnimatorTransition final : Described {
  DESCRIBED(AnimatorTransition);

 public:
  std::string _to;
  std::vector<AnimatorCondition> _conditions;
  bool _hasExitTime = false;
  float _exitTime = 1;
  float _duration = 0.25f;            // seconds
  float _offset = 0;                  // normalized time at which the destination starts
  bool _canTransitionToSelf = false;  // for transitions from any state
};

/// One clip of a blend tree and the parameter value at which it plays alone.
struct BlendChild final : Described {
  DESCRIBED(BlendChild);

 public:
  Ref<AnimationClip> _clip;
  float _threshold = 0;
};

/// Clips blended by one float parameter: between the two children whose thresholds surround its value, or the
/// nearest child alone outside them. Children are in threshold order; they share one normalized time.
struct BlendTree final : Described {
  DESCRIBED(BlendTree);

 public:
  /// Two children and the share of the second: a 1D tree never blends more than two.
  struct Mix {
    int first = 0;
    int second = 0;
    float t = 0;
  };
  /// The children playing at a parameter value; call only on a tree with children.
  Mix Weights(float value) const;

  std::string _parameter;
  std::vector<BlendChild> _children;
};

/// A clip or a blend tree, played at `_speed` times the float parameter `_speedParameter` when one is named.
struct AnimatorState final : Described {
  DESCRIBED(AnimatorState);

 public:
  std::string _name;
  Ref<AnimationClip> _clip;
  std::shared_ptr<BlendTree> _blendTree;
  float _speed = 1;
  std::string _speedParameter;
  std::vector<AnimatorTransition> _transitions;
  /// Templates: each animator plays with its own copies.
  std::vector<std::shared_ptr<StateBehaviour>> _behaviours;
};

/// A state machine whose pose lies over the layers below it with `_weight` (the first layer always counts fully).
struct AnimatorLayer final : Described {
  DESCRIBED(AnimatorLayer);

 public:
  std::string _name;
  float _weight = 1;
  std::string _defaultState;  // empty: the first state
  std::vector<AnimatorState> _states;
  std::vector<AnimatorTransition> _anyStateTransitions;  // tried before the current state's own
};

/// Parameters and layers of state machines, loaded from content/animators/.
class AnimatorController final : public Asset {
  DESCRIBED(AnimatorController);

 public:
  const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
  const std::vector<AnimatorLayer>& Layers() const { return _layers; }

 private:
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorLayer> _layers;
};

}  // namespace engine
