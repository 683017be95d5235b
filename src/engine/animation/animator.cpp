/*
 * Plays the states of a controller on each of its layers and writes the blended pose to the bones'
 * transforms. Rebind turns the controller into parameters, layer runs and a bone list, and the
 * pose buffers follow that list index by index. A step advances each layer's playback, takes
 * transitions, runs hooks, samples and blends, then writes the pose and last delivers the clip
 * events it passed. Playback time is counted in passes of the state, so 1.5 is halfway through the
 * second pass. A layer with a previous state is fading from it to the current one.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

DESCRIBE(engine::Animator, engine::Component, FIELD(_controller), FIELD(_speed), FIELD(_keepStateOnDisable),
         FIELD(_unscaledTime));

namespace engine {
namespace {

// Bits of a pose's channels, telling which parts were sampled. A part whose bit is clear may hold
// an old value and must not be read.
constexpr unsigned kPosition = 1;
constexpr unsigned kRotation = 2;
constexpr unsigned kScale = 4;
constexpr int kMaxPassesPerStep = 64;  // a clip shorter than a step's time still reports a bounded number of passes

// Rounding down keeps the result in range for backward playback too: -0.25 gives 0.75.
float Fraction(float t) { return t - std::floor(t); }

/// A critically damped spring toward `target`, reaching it in about `smoothTime` seconds without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The lower bound keeps the division below finite.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step has reached or crossed the target from the side it started on; it then
  // stops there with no velocity left to carry it past.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;  // 32-bit FNV-1a
  // Taking bytes as unsigned gives names outside ASCII the same hash whether plain char is signed
  // or not.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Everything made for the old controller is dropped. An inactive animator binds later, on being
// enabled or on the first call that needs a binding.
void Animator::SetController(AnimatorController* controller) {
  _controller = controller;
  _behaviours.clear();
  _behavioursMade = false;
  _bound = false;
  if (IsActiveAndEnabled()) Rebind();
}

// Parameters.

const Animator::Param* Animator::FindParam(int hash) const {
  // This lookup neither binds nor warns, so before the first binding the getters answer 0 or
  // false.
  for (const Param& p : _params)
    if (p.hash == hash) return &p;
  return nullptr;
}

Animator::Param* Animator::FindParam(int hash, AnimatorParameterType type) {
  // Binding here lets a parameter be set before the first step.
  if (!_bound) Rebind();
  for (Param& p : _params)
    if (p.hash == hash) {
      if (p.type == type) return &p;
      Log::Warning("[Animator] {}: parameter {} is not of the type asked for", Name(), hash);
      return nullptr;
    }
  Log::Warning("[Animator] {}: parameter {} does not exist", Name(), hash);
  return nullptr;
}

bool Animator::HasParameter(int hash) const { return FindParam(hash) != nullptr; }
float Animator::GetFloat(int hash) const {
  const Param* p = FindParam(hash);
  return p ? p->value : 0;
}
int Animator::GetInteger(int hash) const { return static_cast<int>(GetFloat(hash)); }
bool Animator::GetBool(int hash) const { return GetFloat(hash) != 0; }

void Animator::SetFloat(int hash, float value) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Float)) {
    p->value = value;
    // A direct set drops the spring's velocity, so that a later damped set starts from rest.
    p->velocity = 0;
  }
}
// Each call moves the value by one step of deltaTime only, and the velocity stays in the parameter
// between calls, so the caller repeats the call every frame until the target is reached.
void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Float))
    p->value = dampTime > 0 ? SmoothDamp(p->value, value, p->velocity, dampTime, deltaTime) : value;
}
// Values of all types are stored as float, so whole numbers are exact only up to 16777216.
void Animator::SetInteger(int hash, int value) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Int)) p->value = static_cast<float>(value);
}
void Animator::SetBool(int hash, bool value) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
// The trigger stays set until a transition that names it is taken, ResetTrigger clears it or a
// rebind restores its default.
void Animator::SetTrigger(int hash) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(int hash) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Trigger)) p->value = 0;
}

float Animator::ParamValue(std::string_view name) const {
  const Param* p = FindParam(StringToHash(name));
  return p ? p->value : 0;
}

// States.

const AnimatorState& Animator::StateOf(int layer, int state) const {
  // Neither index is checked here; callers must pass a valid layer and a state that is not
  // negative.
  return _controller->Layers()[static_cast<size_t>(layer)]._states[static_cast<size_t>(state)];
}

int Animator::FindState(int layer, std::string_view name) const {
  const auto& states = _controller->Layers()[static_cast<size_t>(layer)]._states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i]._name == name) return static_cast<int>(i);
  return -1;
}

// A speed parameter that does not exist reads as 0, which makes the state stand still.
float Animator::StateSpeed(const AnimatorState& state) const {
  return state._speed * (state._speedParameter.empty() ? 1.0f : ParamValue(state._speedParameter));
}

// A blend tree's length is weighted like its pose: clips of 1 s and 0.6 s at t = 0.25 give 0.9 s.
// Both clips then share one normalized time and stay in step. A missing clip counts as 0 s.
float Animator::StateLength(const AnimatorState& state) const {
  if (state._blendTree) {
    const auto& children = state._blendTree->_children;
    if (children.empty()) return 0;
    const BlendTree::Mix mix = state._blendTree->Weights(ParamValue(state._blendTree->_parameter));
    auto length = [&](int i) {
      const AnimationClip* c = children[static_cast<size_t>(i)]._clip.Get();
      return c ? c->Length() : 0.0f;
    };
    return length(mix.first) * (1 - mix.t) + length(mix.second) * mix.t;
  }
  return state._clip ? state._clip->Length() : 0;
}

// The first child decides for the whole blend tree.
bool Animator::StateLoops(const AnimatorState& state) const {
  if (state._blendTree) {
    const auto& children = state._blendTree->_children;
    return !children.empty() && children.front()._clip && children.front()._clip->IsLooping();
  }
  return state._clip && state._clip->IsLooping();
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& playback) const {
  AnimatorStateInfo info;
  if (!_controller || playback.state < 0) return info;
  const AnimatorState& s = StateOf(layer, playback.state);
  info.name = s._name;
  info.nameHash = StringToHash(s._name);
  info.normalizedTime = playback.time;
  info.length = StateLength(s);
  info.speed = StateSpeed(s);
  info.loop = StateLoops(s);
  return info;
}

int Animator::LayerCount() const { return static_cast<int>(_layers.size()); }

static void CheckLayer(int layer, size_t count) {
  if (layer < 0 || static_cast<size_t>(layer) >= count)
    throw std::out_of_range(fmt::format("animator layer {} does not exist", layer));
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  CheckLayer(layer, _layers.size());
  const LayerRun& run = _layers[static_cast<size_t>(layer)];
  // During a fade the state being left is reported as the current one and the state faded to as
  // the next, although the run keeps the latter in its current field.
  return InfoOf(layer, run.previous.state >= 0 ? run.previous : run.current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  CheckLayer(layer, _layers.size());
  const LayerRun& run = _layers[static_cast<size_t>(layer)];
  return run.previous.state >= 0 ? InfoOf(layer, run.current) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  CheckLayer(layer, _layers.size());
  return _layers[static_cast<size_t>(layer)].previous.state >= 0;
}

float Animator::GetLayerWeight(int layer) const {
  CheckLayer(layer, _layers.size());
  return _layers[static_cast<size_t>(layer)].weight;
}

// The weight of layer 0 is stored but has no effect on the pose, since Update takes that layer
// whole.
void Animator::SetLayerWeight(int layer, float weight) {
  CheckLayer(layer, _layers.size());
  _layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Binding.

void Animator::MakeBehaviours() {
  // Behaviours are made once per controller and outlive a rebind, so what they remember survives
  // disabling and enabling.
  if (_behavioursMade || !_controller) return;
  _behavioursMade = true;
  _behaviours.clear();
  for (const AnimatorLayer& layer : _controller->Layers()) {
    auto& perState = _behaviours.emplace_back();
    for (const AnimatorState& state : layer._states) {
      // A list is added even for a state without behaviours, because RunHooks finds it by layer
      // and state index.
      auto& list = perState.emplace_back();
      for (const auto& prototype : state._behaviours) {
        if (!prototype) continue;
        // A copy through the description: every described field, references excepted.
        WriteContext write(WriteContext::Mode::Content);
        const Json description = WriteFields(*prototype, prototype->Type(), write, true);
        ReadContext read(ReadContext::Mode::Content, _controller->Id());
        std::unique_ptr<Described> made = CreateFromJson(description, TypeOf<StateBehaviour>(), read);
        list.emplace_back(dynamic_cast<StateBehaviour*>(made.release()));
      }
    }
  }
}

void Animator::Rebind() {
  // The old bones are kept during the rebind for the sake of their rest poses.
  std::vector<Bone> previous = std::move(_bones);
  _bones.clear();
  _trackBones.clear();
  _params.clear();
  _layers.clear();
  // Set before the controller test, so that an animator without a controller does not rebind at
  // every step.
  _bound = true;
  if (!_controller) return;
  MakeBehaviours();

  auto bind = [&](const AnimationClip* clip) {
    if (!clip) return;
    for (const BoneTrack& track : clip->Bones()) {
      int index = -1;
      // Tracks with the same path share one bone across all clips, which is what lets their poses
      // blend.
      for (size_t i = 0; i < _bones.size() && index < 0; ++i)
        if (_bones[i].path == track._path) index = static_cast<int>(i);
      if (index < 0) {
        SceneObject* o =
            track._path.empty() || track._path == "." ? &GetSceneObject() : GetSceneObject().Find(track._path);
        if (!o) {
          Log::Warning("[Animator] {}: no bone \"{}\" for clip {}", Name(), track._path, clip->Id());
        } else {
          Bone bone{track._path, Ref<Transform>(&o->GetTransform()), {}};
          auto kept = std::find_if(previous.begin(), previous.end(), [&](const Bone& b) {
            return b.path == track._path && b.transform == bone.transform;
          });
          // A bone seen before keeps its first rest pose. Its transform may hold an animated pose
          // by now, and reading that would make it the new rest.
          if (kept != previous.end()) {
            bone.rest = kept->rest;
          } else {
            const Transform& t = o->GetTransform();
            bone.rest = {t.LocalPosition(), t.LocalRotation(), t.LocalScale(), 0};
          }
          index = static_cast<int>(_bones.size());
          _bones.push_back(std::move(bone));
        }
      }
      // The key is the track's address, so a clip's track list must stay in place while bound. A
      // track whose object was not found is stored as -1 and skipped in sampling.
      _trackBones[&track] = index;
    }
  };

  // An Int default of 2.6 becomes 3; for Bool and Trigger any default other than 0 becomes 1.
  for (const AnimatorParameter& p : _controller->Parameters())
    _params.push_back({StringToHash(p._name), p._type,
                       p._type == AnimatorParameterType::Float ? p._default
                       : p._type == AnimatorParameterType::Int ? std::round(p._default)
                                                               : (p._default != 0 ? 1.0f : 0.0f),
                       0});
  const auto& layers = _controller->Layers();
  for (size_t l = 0; l < layers.size(); ++l) {
    LayerRun run;
    // The base layer gets full weight whatever the controller says.
    run.weight = l == 0 ? 1.0f : std::clamp(layers[l]._weight, 0.0f, 1.0f);
    if (!layers[l]._states.empty()) {
      run.current.state = layers[l]._defaultState.empty() ? 0 : FindState(static_cast<int>(l), layers[l]._defaultState);
      if (run.current.state < 0) {
        Log::Error("[Animator] {}: default state \"{}\" of {} does not exist", Name(), layers[l]._defaultState,
                   _controller->Id());
        run.current.state = 0;
      }
    }
    _layers.push_back(run);
    for (const AnimatorState& s : layers[l]._states) {
      bind(s._clip.Get());
      if (s._blendTree)
        for (const BlendChild& c : s._blendTree->_children) bind(c._clip.Get());
    }
  }
  const BonePose empty;
  // All pose buffers get one entry per bone, since blending walks them by the same index.
  _result.assign(_bones.size(), empty);
  _layerPose = _fromPose = _scratch = _result;
}

int Animator::BoneIndex(const BoneTrack& track) const {
  auto it = _trackBones.find(&track);
  return it == _trackBones.end() ? -1 : it->second;
}

// Hooks and the state machine.

void Animator::RunHooks(Hook hook, int layer, const Playback& playback) {
  if (playback.state < 0 || static_cast<size_t>(layer) >= _behaviours.size()) return;
  const auto& bound = _behaviours[static_cast<size_t>(layer)][static_cast<size_t>(playback.state)];
  if (bound.empty()) return;
  // Hooks may rebind, so they run from a copy, made in a list kept from earlier frames.
  if (_hookDepth == _hookLists.size()) _hookLists.emplace_back();
  auto& list = _hookLists[_hookDepth++];
  list.assign(bound.begin(), bound.end());
  // Taken once before the loop, so every behaviour gets the same information even if an earlier
  // one changes the state.
  const AnimatorStateInfo info = InfoOf(layer, playback);
  for (const auto& b : list) {
    GuardedCall("state behaviour", [&] {
      switch (hook) {
        case Hook::Enter:
          b->OnStateEnter(*this, info, layer);
          break;
        case Hook::Update:
          b->OnStateUpdate(*this, info, layer);
          break;
        case Hook::Exit:
          b->OnStateExit(*this, info, layer);
          break;
      }
    });
  }
  list.clear();
  --_hookDepth;
}

void Animator::EnterFirst(int layer) {
  LayerRun& run = _layers[static_cast<size_t>(layer)];
  if (run.entered) return;
  // Marked before the hooks run, so that an Enter hook calling Play causes a real change of state
  // with its own Exit and Enter.
  run.entered = true;
  RunHooks(Hook::Enter, layer, run.current);
}

bool Animator::Resolve(int& layer, int& state, std::string_view name) const {
  if (!_controller) return false;
  // A negative layer searches all layers and settles on the first that has the state; otherwise
  // only the given layer is searched. The layer argument is changed only on success.
  for (int l = layer < 0 ? 0 : layer; l < static_cast<int>(_layers.size()); ++l) {
    state = FindState(l, name);
    if (state >= 0) {
      layer = l;
      return true;
    }
    if (layer >= 0) break;
  }
  Log::Warning("[Animator] {}: state \"{}\" could not be found", Name(), name);
  return false;
}

void Animator::EndFade(int layer) {
  LayerRun& run = _layers[static_cast<size_t>(layer)];
  if (run.previous.state < 0) return;
  // The old state is copied and cleared before its Exit hooks run, so a hook that changes state
  // finds no fade left to end a second time.
  const Playback left = run.previous;
  run.previous = {};
  RunHooks(Hook::Exit, layer, left);
}

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
  if (!_bound) Rebind();
  int state = -1;
  if (!Resolve(layer, state, name)) return;
  LayerRun& run = _layers[static_cast<size_t>(layer)];
  // The default state has not been entered yet, so it is replaced without an Exit hook.
  if (!run.entered) {
    run.current = {state, normalizedTime};  // entered at the next step
    return;
  }
  EndFade(layer);
  const Playback left = run.current;
  run.current = {state, normalizedTime};
  RunHooks(Hook::Exit, layer, left);
  RunHooks(Hook::Enter, layer, run.current);
}

void Animator::CrossFade(std::string_view name, float seconds, int layer, float normalizedTime) {
  if (!_bound) Rebind();
  int state = -1;
  if (!Resolve(layer, state, name)) return;
  // Without an entered state there is nothing to fade from, so the change is immediate.
  if (seconds <= 0 || !_layers[static_cast<size_t>(layer)].entered) {
    Play(name, layer, normalizedTime);
    return;
  }
  BeginFade(layer, state, seconds, normalizedTime);
}

void Animator::BeginFade(int layer, int state, float seconds, float normalizedTime) {
  // A layer holds two states at most. A fade begun during another first finishes the old one, and
  // the state that was fading in becomes the one faded from.
  EndFade(layer);
  LayerRun& run = _layers[static_cast<size_t>(layer)];
  if (seconds <= 0) {
    const Playback left = run.current;
    run.current = {state, normalizedTime};
    RunHooks(Hook::Exit, layer, left);
    RunHooks(Hook::Enter, layer, run.current);
    return;
  }
  // In a fade the new state's Enter comes now and the old state's Exit only when the fade ends; in
  // the immediate change above, Exit comes first.
  run.previous = run.current;
  run.current = {state, normalizedTime};
  run.fadeElapsed = 0;
  run.fadeDuration = seconds;
  RunHooks(Hook::Enter, layer, run.current);
}

bool Animator::Holds(const AnimatorTransition& transition, const Playback& from) const {
  // A transition with neither condition nor exit time would fire at once, so it is taken never.
  if (transition._conditions.empty() && !transition._hasExitTime) return false;
  // Time keeps growing over loops, so an exit time of 0.75 is met from three quarters of the first
  // pass onward, in later passes too.
  if (transition._hasExitTime && from.time < transition._exitTime) return false;
  // All conditions must hold, and one naming an unknown parameter fails the transition.
  for (const AnimatorCondition& c : transition._conditions) {
    const Param* p = FindParam(StringToHash(c._parameter));
    if (!p) return false;
    bool ok = false;
    switch (c._mode) {
      case ConditionMode::If:
        ok = p->value != 0;
        break;
      case ConditionMode::IfNot:
        ok = p->value == 0;
        break;
      case ConditionMode::Greater:
        ok = p->value > c._threshold;
        break;
      case ConditionMode::Less:
        ok = p->value < c._threshold;
        break;
      case ConditionMode::Equals:
        ok = p->value == c._threshold;
        break;
      case ConditionMode::NotEqual:
        ok = p->value != c._threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TryTransitions(int layer) {
  LayerRun& run = _layers[static_cast<size_t>(layer)];
  // No transition starts while a fade is running.
  if (run.current.state < 0 || run.previous.state >= 0) return false;
  const AnimatorLayer& def = _controller->Layers()[static_cast<size_t>(layer)];
  auto take = [&](const AnimatorTransition& t, bool fromAnyState) {
    const int to = FindState(layer, t._to);
    if (to < 0) {
      Log::Error("[Animator] {}: transition to unknown state \"{}\" in {}", Name(), t._to, _controller->Id());
      return false;
    }
    // Without this test an any-state transition whose condition stays true would restart its own
    // target after every fade.
    if (fromAnyState && to == run.current.state && !t._canTransitionToSelf) return false;
    if (!Holds(t, run.current)) return false;
    // Only the triggers of the transition taken are used up, and before its Enter hooks, which may
    // set them again. Parameters are shared, so a trigger used on one layer is gone for the layers
    // after it.
    for (const AnimatorCondition& c : t._conditions)
      for (Param& p : _params)
        if (p.hash == StringToHash(c._parameter) && p.type == AnimatorParameterType::Trigger) p.value = 0;
    BeginFade(layer, to, t._duration, t._offset);
    return true;
  };
  // Any-state transitions come before the state's own, and in each list the first that holds wins.
  for (const AnimatorTransition& t : def._anyStateTransitions)
    if (take(t, true)) return true;
  for (const AnimatorTransition& t : StateOf(layer, run.current.state)._transitions)
    if (take(t, false)) return true;
  return false;
}

void Animator::Advance(int layer, Playback& playback, float deltaTime) {
  if (playback.state < 0) return;
  const AnimatorState& state = StateOf(layer, playback.state);
  const float length = StateLength(state);
  const float from = playback.time;
  // One second of a 4 s state at speed 2 adds 0.5. A state without length jumps to 1, so that exit
  // times up to 1 can still be met.
  playback.time = length > 0 ? from + deltaTime * StateSpeed(state) / length : 1.0f;
  const bool loop = StateLoops(state);
  if (state._blendTree) {
    const auto& children = state._blendTree->_children;
    if (children.empty()) return;
    const BlendTree::Mix mix = state._blendTree->Weights(ParamValue(state._blendTree->_parameter));
    // A clip with no weight in the mix sends no events, and one that fills both places sends them
    // once.
    if (const AnimationClip* c = children[static_cast<size_t>(mix.first)]._clip.Get(); c && mix.t < 1)
      CollectEvents(*c, from, playback.time, loop);
    if (const AnimationClip* c = children[static_cast<size_t>(mix.second)]._clip.Get();
        c && mix.t > 0 && mix.second != mix.first)
      CollectEvents(*c, from, playback.time, loop);
  } else if (state._clip) {
    CollectEvents(*state._clip, from, playback.time, loop);
  }
}

void Animator::CollectEvents(const AnimationClip& clip, float from, float to, bool loop) {
  const float length = clip.Length();
  // A step covers the times from its start up to but not including its end, so an event on the
  // border belongs to the next step. Backward playback reports none.
  if (to <= from || length <= 0 || clip.Events().empty()) return;
  if (!loop) {
    // One pass: the event at the very end is reached once, when the clip does.
    if (from >= 1) return;
    for (const AnimationEvent& e : clip.Events()) {
      const float t = e.Time() / length;
      if (t >= from && (to >= 1 ? t <= 1 : t < to)) _events.push_back(&e);
    }
    return;
  }
  // Each pass repeats the events one unit later. From 0.9 to 2.1 an event at half the length falls
  // on 0.5, 1.5 and 2.5, and only 1.5 is reported.
  const int first = static_cast<int>(std::floor(from));
  const int last = std::min(static_cast<int>(std::floor(to)), first + kMaxPassesPerStep - 1);
  for (int pass = first; pass <= last; ++pass)
    for (const AnimationEvent& e : clip.Events()) {
      const float t = static_cast<float>(pass) + e.Time() / length;
      if (t >= from && t < to) _events.push_back(&e);
    }
}

// Poses.

void Animator::SampleClip(const AnimationClip& clip, float normalizedTime, bool loop, Pose& out) {
  const float length = clip.Length();
  // A looping state at 2.25 samples a quarter of the clip; one that does not loop holds its last
  // pose after 1.
  const float time = (loop ? Fraction(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f)) * length;
  for (const BoneTrack& track : clip.Bones()) {
    const int index = BoneIndex(track);
    if (index < 0) continue;
    BonePose& p = out[static_cast<size_t>(index)];
    // The clip's own flag decides how a curve runs past its last key, while the loop argument
    // comes from the state.
    if (auto r = track.SampleRotation(time, length, clip.IsLooping())) {
      p.rotation = *r;
      p.channels |= kRotation;
    }
    if (auto v = track.SamplePosition(time, length, clip.IsLooping())) {
      p.position = *v;
      p.channels |= kPosition;
    }
    if (auto s = track.SampleScale(time, length, clip.IsLooping())) {
      p.scale = *s;
      p.channels |= kScale;
    }
  }
}

void Animator::SampleState(const AnimatorState& state, float normalizedTime, Pose& out) {
  // Clearing the bits is enough, as values without a bit are not read.
  for (BonePose& p : out) p.channels = 0;
  const bool loop = StateLoops(state);
  if (!state._blendTree) {
    if (state._clip) SampleClip(*state._clip, normalizedTime, loop, out);
    return;
  }
  const auto& children = state._blendTree->_children;
  if (children.empty()) return;
  const BlendTree::Mix mix = state._blendTree->Weights(ParamValue(state._blendTree->_parameter));
  if (const AnimationClip* c = children[static_cast<size_t>(mix.first)]._clip.Get())
    SampleClip(*c, normalizedTime, loop, out);
  if (mix.t <= 0 || mix.second == mix.first) return;
  // The second clip needs its own buffer, so the caller must not pass _scratch as the output.
  for (BonePose& p : _scratch) p.channels = 0;
  if (const AnimationClip* c = children[static_cast<size_t>(mix.second)]._clip.Get())
    SampleClip(*c, normalizedTime, loop, _scratch);
  Blend(out, _scratch, mix.t);
}

// Treats both sides alike: a part only one side has is mixed with the rest pose. A height of 2 in
// the first pose, with rest at 0, gives 1.5 at t = 0.25. Used within a blend tree and for fades.
void Animator::Blend(Pose& a, const Pose& b, float t) const {
  for (size_t i = 0; i < a.size(); ++i) {
    const BonePose& rest = _bones[i].rest;
    BonePose& x = a[i];
    const BonePose& y = b[i];
    if (!((x.channels | y.channels) & (kPosition | kRotation | kScale))) continue;
    auto pick = [&](const BonePose& p, unsigned ch) -> const BonePose& { return (p.channels & ch) ? p : rest; };
    if ((x.channels | y.channels) & kPosition)
      x.position = glm::mix(pick(x, kPosition).position, pick(y, kPosition).position, t);
    if ((x.channels | y.channels) & kRotation)
      x.rotation = glm::slerp(pick(x, kRotation).rotation, pick(y, kRotation).rotation, t);
    if ((x.channels | y.channels) & kScale) x.scale = glm::mix(pick(x, kScale).scale, pick(y, kScale).scale, t);
    x.channels |= y.channels;
  }
}

// Lays a layer over the pose below: what the layer does not animate stays as it was at any weight,
// where Blend would pull it toward rest.
void Animator::BlendOver(Pose& a, const Pose& b, float t) const {
  for (size_t i = 0; i < a.size(); ++i) {
    const BonePose& rest = _bones[i].rest;
    BonePose& x = a[i];
    const BonePose& y = b[i];
    if (y.channels & kPosition)
      x.position = glm::mix((x.channels & kPosition) ? x.position : rest.position, y.position, t);
    if (y.channels & kRotation)
      x.rotation = glm::slerp((x.channels & kRotation) ? x.rotation : rest.rotation, y.rotation, t);
    if (y.channels & kScale) x.scale = glm::mix((x.channels & kScale) ? x.scale : rest.scale, y.scale, t);
    x.channels |= y.channels;
  }
}

void Animator::Write() const {
  for (size_t i = 0; i < _bones.size(); ++i) {
    const BonePose& p = _result[i];
    // A bone that no layer animated this step keeps what other code gave its transform.
    if (!p.channels) continue;
    Transform* t = _bones[i].transform.Get();
    if (!t) continue;
    if (p.channels & kPosition) t->SetLocalPosition(p.position);
    if (p.channels & kRotation) t->SetLocalRotation(p.rotation);
    if (p.channels & kScale) t->SetLocalScale(p.scale);
  }
}

// Stepping.

void Animator::Update(float deltaTime) {
  if (!_bound) Rebind();
  if (!_controller) return;
  const float dt = deltaTime * _speed;
  _events.clear();
  for (BonePose& p : _result) p.channels = 0;
  for (int l = 0; l < static_cast<int>(_layers.size()); ++l) {
    EnterFirst(l);
    LayerRun& run = _layers[static_cast<size_t>(l)];
    if (run.current.state < 0) continue;
    Advance(l, run.previous, dt);
    Advance(l, run.current, dt);
    if (run.previous.state >= 0) {
      // The absolute value lets a fade finish under negative speed as well.
      run.fadeElapsed += std::abs(dt);
      if (run.fadeElapsed >= run.fadeDuration) EndFade(l);
    } else {
      // Reached only when the step began without a fade, so the step that ends one leaves
      // transitions to the next.
      TryTransitions(l);
    }
    RunHooks(Hook::Update, l, run.previous);
    RunHooks(Hook::Update, l, run.current);

    // Hooks may have moved this layer along: sample what it plays now.
    const LayerRun& now = _layers[static_cast<size_t>(l)];
    SampleState(StateOf(l, now.current.state), now.current.time, _layerPose);
    if (now.previous.state >= 0) {
      SampleState(StateOf(l, now.previous.state), now.previous.time, _fromPose);
      // The state being left is the start of the mix, so the result lands in its buffer; the swap
      // moves it to where the layer blending reads it.
      Blend(_fromPose, _layerPose, std::clamp(now.fadeElapsed / now.fadeDuration, 0.0f, 1.0f));
      std::swap(_fromPose, _layerPose);
    }
    if (l == 0) {
      // The base layer's pose becomes the result without a copy, and the old buffer is reused by
      // the next layer.
      std::swap(_result, _layerPose);
    } else {
      BlendOver(_result, _layerPose, now.weight);
    }
  }
  // The pose is written before events go out, so receivers find the bones where this step put
  // them.
  Write();
  if (_events.empty()) return;
  // Moved to a local list, so a receiver that steps this animator again does not disturb the loop.
  // The entries point into the clips.
  const std::vector<const AnimationEvent*> events = std::move(_events);
  _events.clear();
  const auto receivers = GetSceneObject().GetComponents<IAnimationEventReceiver>();
  for (const AnimationEvent* e : events)
    for (IAnimationEventReceiver* receiver : receivers) {
      auto* c = dynamic_cast<Component*>(receiver);
      // Asked before each event, so a receiver disabled by one event does not get the next.
      if (c && !c->IsEnabled()) continue;
      GuardedCall("animation event", [&] { receiver->ReceiveAnimationEvent(*e); });
    }
}

void Animator::Animate() {
  if (!IsActiveAndEnabled()) return;
  const Time& time = Engine::Current().time;
  Update(_unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void Animator::Enable() {
  // Unless the state is kept, each enabling starts over: parameters return to their defaults,
  // including those set while disabled, and layers to their default states.
  if (!_bound || !_keepStateOnDisable) Rebind();
  // The flag keeps a repeated call from subscribing twice, which would step the animator twice a
  // frame.
  if (!_subscribed) Engine::Current().onAnimate.Subscribe(this, &Animator::Animate);
  _subscribed = true;
}

void Animator::Disable() {
  if (_subscribed) Engine::Current().onAnimate.Unsubscribe(this, &Animator::Animate);
  _subscribed = false;
  if (!_keepStateOnDisable) _bound = false;
}

}  // namespace engine
