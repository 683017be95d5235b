#pragma once
#include <string>

#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace engine {

class Animator;

/// What a layer is playing: the state's name and its hash, how far it has played (1 is one whole pass; looping
/// states go on past it), its length in seconds at speed 1, and its current speed.
struct AnimatorStateInfo {
  std::string name;
  int nameHash = 0;
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view n) const { return name == n; }
};

/// Behaviour attached to states of a controller. Each animator plays with its own instances, so a behaviour may
/// keep state and run tasks (they are tied to it and end with its animator). A state entered by a transition gets
/// its enter hook when the transition starts; the state left gets its exit hook when the transition ends; both get
/// update hooks in between.
class StateBehaviour : public Object {
  DESCRIBED(StateBehaviour);

 public:
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}
};

}  // namespace engine
