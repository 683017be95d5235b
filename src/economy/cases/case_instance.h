#pragma once
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "framework/assets/asset_instance.h"

namespace game {

class AnimatorEventsListener;

/// The 3D model of one case: it plays its spawn animation when activated and its opening animation on request,
/// and goes back to its pool when deactivated.
class CaseInstance final : public SceneObjectInstance {
  DESCRIBED(CaseInstance);

 public:
  engine::Event<> OnCaseSpawned;
  engine::Event<> OnCaseOpened;

  /// Activates the model; its spawn animation then relays "CaseSpawned".
  void CaseSpawn();
  void CaseDespawn();
  /// Starts the opening animation, which relays "CaseOpened".
  void CaseOpen();
  void CaseSpawned() { OnCaseSpawned.Raise(); }
  /// Announces the opening, then deactivates the model.
  void CaseOpened();
  void HandleAnimtorEvent(std::string message);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<AnimatorEventsListener> _eventsListener;
};

}  // namespace game
