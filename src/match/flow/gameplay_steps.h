#pragma once
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "match/flow/gameplay_behaviour.h"
#include "ui/elements/ui_element_type.h"

namespace engine {
class Resolver;
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace game {
class AudioPlayer;
class TutorialStepAnchor;
class GameplayScreen;
class UiElement;
class UiManager;
class Unit;
}  // namespace game

namespace game::gameplay {

/// Switches a list of scene objects on or off, in list order.
class ActivateObjectsBehaviour final : public IGameplayBehaviour {
  DESCRIBED(ActivateObjectsBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  bool _activate = true;
  std::vector<engine::Ref<engine::SceneObject>> _objects;
};

/// Completes a tutorial step through its anchor; the tutorial manager ignores it unless the step is due.
class CompleteTutorialStepBehaviour final : public IGameplayBehaviour {
  DESCRIBED(CompleteTutorialStepBehaviour);

 public:
  /// Has the anchor injected, unless its scene has done so already.
  void Construct(engine::Resolver& objectResolver);
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  engine::Ref<TutorialStepAnchor> _tutorialStepAnchor;
};

/// Waits a fixed or a random time of unscaled time, whole milliseconds.
class DelayBehaviour final : public IGameplayBehaviour {
  DESCRIBED(DelayBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  bool _randomDelay = false;
  float _delay = 0;     // seconds
  float _minDelay = 0;  // seconds
  float _maxDelay = 0;  // seconds
};

/// Switches a virtual camera's object off, so the camera brain blends to the next live one.
class DisableCameraBehaviour final : public IGameplayBehaviour {
  DESCRIBED(DisableCameraBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  engine::Ref<engine::VirtualCamera> _virtualCamera;
};

/// Switches a virtual camera's object on.
class EnableCameraBehaviour final : public IGameplayBehaviour {
  DESCRIBED(EnableCameraBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  engine::Ref<engine::VirtualCamera> _virtualCamera;
};

/// Hides, in every container, each UI element of exactly one type.
class HideUIElementBehaviour final : public IGameplayBehaviour {
  DESCRIBED(HideUIElementBehaviour);

 public:
  void Construct(UiManager& uiManager) { _uiManager = &uiManager; }
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  UiElementType _type;
  UiManager* _uiManager = nullptr;
};

/// Shows the match HUD on the screens' layer and binds it to the two fighters; hides it when released.
class LoadGameplayScreenBehaviour final : public IGameplayBehaviour {
  DESCRIBED(LoadGameplayScreenBehaviour);

 public:
  void Construct(UiManager& uiManager) { _uiManager = &uiManager; }
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override;

 private:
  engine::Ref<Unit> _player;
  engine::Ref<Unit> _enemy;
  engine::Ref<GameplayScreen> _gameplayScreen;  // shown by the last run
  UiManager* _uiManager = nullptr;
};

/// Shows a UI element of one type on one layer; hides it when released.
class LoadUIElementBehaviour final : public IGameplayBehaviour {
  DESCRIBED(LoadUIElementBehaviour);

 public:
  void Construct(UiManager& uiManager) { _uiManager = &uiManager; }
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override;

 private:
  UiElementType _type;
  int32_t _layer = 0;
  engine::Ref<UiElement> _element;  // shown by the last run
  UiManager* _uiManager = nullptr;
};

/// Starts a sound without waiting for it; stops it when released.
class PlayAudioBehaviour final : public IGameplayBehaviour {
  DESCRIBED(PlayAudioBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override;

 private:
  engine::Ref<AudioPlayer> _audioPlayer;
};

/// Stops a sound, with its fade-out, without waiting for it: the fight music as the match ends.
class StopAudioBehaviour final : public IGameplayBehaviour {
  DESCRIBED(StopAudioBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

 private:
  engine::Ref<AudioPlayer> _audioPlayer;
};

/// Slows the whole game: ramps the time scale to `_timeScale` over a quarter of `_duration`, holds it for the rest,
/// then puts the earlier scale back. The run is not tied to the level, so the scale comes back even when the level
/// is left meanwhile, and a run that starts while another is under way waits for it to end.
class SlowMotionBehaviour final : public IGameplayBehaviour {
  DESCRIBED(SlowMotionBehaviour);

 public:
  engine::Async<bool> Execute(engine::CancelSource* source) override;
  void Initialize() override {}
  void Release() override {}

  /// Moves the time scale from `fromScale` to `toScale` in steps every 0.02 s of unscaled time over `duration`
  /// seconds of such steps; a cancelled token leaves the ramp early. Ends with `toScale` set.
  static engine::Async<> SmoothTimeScaleTransition(float fromScale, float toScale, float duration,
                                                   engine::CancelToken token);

 private:
  float _timeScale = 0;
  float _duration = 0;  // seconds of unscaled time
};

}  // namespace game::gameplay
