#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace engine {

class Transform;

/// Plays a controller's state machines on the bones below its object, found by path. Each frame, at the engine's
/// animation point, enabled animators step in the order they were enabled and write the bones' local poses; a
/// disabled one can still be stepped by hand with Update. Bones that no clip of the controller names are left alone.
class Animator final : public Component {
  DESCRIBED(Animator);

 public:
  /// The hash that parameters and states may be addressed by.
  static int StringToHash(std::string_view name);

  AnimatorController* Controller() const { return _controller.Get(); }
  /// Starts over with another controller (new behaviour instances, parameters at their defaults).
  void SetController(AnimatorController* controller);

  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value);
  /// Moves the value toward `value` as a critically damped spring reaching it in about `dampTime` seconds.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(StringToHash(name), value, dampTime, deltaTime);
  }
  void SetFloat(int hash, float value, float dampTime, float deltaTime);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int hash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int hash, int value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value);
  /// A trigger stays set until a transition that tests it is taken, or until it is reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);
  bool HasParameter(int hash) const;

  /// Switches at once to a state (on the first layer that has it when `layer` is -1) at a normalized time.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  /// Fades into a state over `seconds`, as a transition does.
  void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);
  /// The state playing on a layer; during a transition, the one being left.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  /// During a transition, the state being entered; otherwise an empty record.
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  int LayerCount() const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// Factor on the time every state advances by.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  /// Whether a disable keeps the states and parameters; otherwise the next enable starts over.
  bool KeepStateOnDisable() const { return _keepStateOnDisable; }
  void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

  /// Finds the bones again and starts over: default states, parameters at their defaults.
  void Rebind();
  /// Steps every layer by `deltaTime` seconds and writes the pose.
  void Update(float deltaTime);

  /// This animator's instances of the controller's state behaviours of class T.
  template <typename T>
  std::vector<T*> GetBehaviours() {
    MakeBehaviours();
    std::vector<T*> out;
    for (auto& layer : _behaviours)
      for (auto& state : layer)
        for (auto& b : state)
          if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
  }

  struct BonePose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    unsigned channels = 0;  // which of the three a clip set
  };

 private:
  void Enable() override;
  void Disable() override;
  void Animate();

  struct Param {
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0;     // bools and triggers are 0 or 1; ints are whole
    float velocity = 0;  // of damped float changes
  };
  struct Playback {
    int state = -1;
    float time = 0;  // normalized
  };
  struct LayerRun {
    Playback current;   // during a transition, the destination
    Playback previous;  // during a transition, the source
    float fadeElapsed = 0;
    float fadeDuration = 0;
    float weight = 1;
    bool entered = false;  // the current state's enter hook has run
  };
  struct Bone {
    std::string path;
    Ref<Transform> transform;
    BonePose rest;
  };
  using Pose = std::vector<BonePose>;

  Param* FindParam(int hash, AnimatorParameterType type);
  const Param* FindParam(int hash) const;
  float ParamValue(std::string_view name) const;
  int FindState(int layer, std::string_view name) const;
  const AnimatorState& StateOf(int layer, int state) const;
  AnimatorStateInfo InfoOf(int layer, const Playback& playback) const;
  float StateLength(const AnimatorState& state) const;
  float StateSpeed(const AnimatorState& state) const;
  bool StateLoops(const AnimatorState& state) const;

  void MakeBehaviours();
  void EnterFirst(int layer);
  enum class Hook { Enter, Update, Exit };
  void RunHooks(Hook hook, int layer, const Playback& playback);
  bool Resolve(int& layer, int& state, std::string_view name) const;
  void BeginFade(int layer, int state, float seconds, float normalizedTime);
  void EndFade(int layer);
  bool TryTransitions(int layer);
  bool Holds(const AnimatorTransition& transition, const Playback& from) const;
  void Advance(int layer, Playback& playback, float deltaTime);
  void CollectEvents(const AnimationClip& clip, float from, float to, bool loop);

  void SampleState(const AnimatorState& state, float normalizedTime, Pose& out);
  void SampleClip(const AnimationClip& clip, float normalizedTime, bool loop, Pose& out);
  void Blend(Pose& a, const Pose& b, float t) const;
  void BlendOver(Pose& a, const Pose& b, float t) const;
  void Write() const;
  int BoneIndex(const BoneTrack& track) const;

  Ref<AnimatorController> _controller;
  float _speed = 1;
  bool _keepStateOnDisable = false;
  bool _unscaledTime = false;  // steps with unscaled time, for menus

  bool _bound = false;
  bool _subscribed = false;
  std::vector<Param> _params;
  std::vector<LayerRun> _layers;
  std::vector<std::vector<std::vector<std::shared_ptr<StateBehaviour>>>> _behaviours;  // [layer][state]
  // The lists that running hooks walk, one a nesting depth and kept for reuse (a deque, so that a nested hook adding
  // a depth moves none of the lists being walked).
  std::deque<std::vector<std::shared_ptr<StateBehaviour>>> _hookLists;
  size_t _hookDepth = 0;
  bool _behavioursMade = false;
  std::vector<Bone> _bones;
  std::unordered_map<const BoneTrack*, int> _trackBones;
  std::vector<const AnimationEvent*> _events;  // passed in this step, delivered once the pose is written
  Pose _result, _layerPose, _fromPose, _scratch;
};

}  // namespace engine
