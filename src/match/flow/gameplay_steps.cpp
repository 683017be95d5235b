/*
 * Carries out the single steps that the match flow strings together: switching objects and
 * cameras, waiting, showing and hiding UI, playing sounds and slowing time. Each Execute does its
 * work through references set in scene data or a manager given by Construct, and returns true; a
 * missing reference that a step needs is reported by throwing. Steps that show a screen keep a
 * reference to it, so that Release can take it down later. Slow motion is the one step with state
 * shared across the engine, because the time scale it changes is shared too.
 */
#include "match/flow/gameplay_steps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/camera/virtual_camera.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/injection.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "presentation/audio/audio_player.h"
#include "progression/tutorials/tutorial_step_anchor.h"
#include "ui/elements/ui_manager.h"
#include "ui/elements/ui_names.h"
#include "ui/hud/gameplay_screen.h"
#include "units/units/unit.h"

namespace game::gameplay {

namespace {
/// The steps wait in whole milliseconds.
float WholeMilliseconds(float seconds) { return std::round(seconds * 1000) / 1000; }

// Gives the object behind a scene reference, or throws with the step and field in the text, such
// as "[EnableCameraBehaviour] the virtual camera is missing".
template <typename T>
T& Required(const engine::Ref<T>& reference, const char* step, const char* field) {
  if (!reference) throw std::runtime_error(fmt::format("[{}] {} is missing", step, field));
  return *reference;
}

/// One slow motion at a time in an engine: a later run waits until the earlier has put the scale back.
struct SlowMotionState {
  // Set for the whole of a run, from before the scale is first changed until it has been restored.
  bool running = false;
};

// With a duration of 1 s the ramp gets 0.25 s and the hold 0.75 s, both in unscaled time, so the
// slowed scale does not stretch them.
engine::Async<> RunSlowMotion(float timeScale, float duration, engine::CancelToken token) {
  auto& state = engine::Engine::Current().Local<SlowMotionState>();
  if (state.running) co_await engine::WaitUntil([&state] { return !state.running; });
  state.running = true;
  auto& time = engine::Engine::Current().time;
  // Read only after the wait above; read earlier, it could be the slowed scale of the other run,
  // which would then be put back as if it were the normal one.
  const float saved = time.TimeScale();
  co_await SlowMotionBehaviour::SmoothTimeScaleTransition(saved, timeScale, 0.25f * duration, token);
  // The token is not passed here: a cancel cuts the ramp short, but the hold still lasts its full
  // time before the scale returns.
  co_await engine::Delay(WholeMilliseconds(0.75f * duration), engine::TimeKind::Unscaled);
  time.SetTimeScale(saved);
  state.running = false;
}
}  // namespace

// Objects listed before a missing one have already been switched when the exception is thrown.
engine::Async<bool> ActivateObjectsBehaviour::Execute(engine::CancelSource*) {
  for (auto& object : _objects) {
    if (!object) throw std::runtime_error("[ActivateObjectsBehaviour] an object of the list is missing");
    object->SetActive(_activate);
  }
  co_return true;
}

// An empty anchor is passed over here and reported only when the step runs.
void CompleteTutorialStepBehaviour::Construct(engine::Resolver& objectResolver) {
  if (TutorialStepAnchor* anchor = _tutorialStepAnchor.Get(); anchor && !anchor->IsConstructed())
    objectResolver.Inject(*anchor);
}

// Returns true whether or not the tutorial step was due, so the list goes on either way.
engine::Async<bool> CompleteTutorialStepBehaviour::Execute(engine::CancelSource*) {
  if (!_tutorialStepAnchor) throw std::runtime_error("[CompleteTutorialStepBehaviour] the anchor is missing");
  _tutorialStepAnchor->Complete();
  co_return true;
}

engine::Async<bool> DelayBehaviour::Execute(engine::CancelSource*) {
  // Drawn anew on each run, so a random delay in the base list differs from pass to pass. A value
  // of 1.2346 s is then waited as 1.235 s.
  const float seconds = _randomDelay ? engine::Random::Range(_minDelay, _maxDelay) : _delay;
  // The cancel source is not watched: if the match ends meanwhile, the wait runs out first and the
  // base loop sees the cancel afterwards.
  co_await engine::Delay(WholeMilliseconds(seconds), engine::TimeKind::Unscaled);
  co_return true;
}

engine::Async<bool> DisableCameraBehaviour::Execute(engine::CancelSource*) {
  Required(_virtualCamera, "DisableCameraBehaviour", "the virtual camera").GetSceneObject().SetActive(false);
  co_return true;
}

engine::Async<bool> EnableCameraBehaviour::Execute(engine::CancelSource*) {
  Required(_virtualCamera, "EnableCameraBehaviour", "the virtual camera").GetSceneObject().SetActive(true);
  co_return true;
}

engine::Async<bool> HideUIElementBehaviour::Execute(engine::CancelSource*) {
  _uiManager->HideAllUiElement(_type);
  co_return true;
}

engine::Async<bool> LoadGameplayScreenBehaviour::Execute(engine::CancelSource*) {
  // Both fighters are checked before the screen is requested, so a missing one throws with nothing
  // shown.
  Unit& player = Required(_player, "LoadGameplayScreenBehaviour", "the player");
  Unit& enemy = Required(_enemy, "LoadGameplayScreenBehaviour", "the enemy");
  GameplayScreen* screen = co_await _uiManager->ShowUiElement<GameplayScreen>(UiNames::ScreensLayer);
  if (!screen) throw std::runtime_error("[LoadGameplayScreenBehaviour] the UI manager gave no match screen");
  // Stored before Initialize, so Release can hide the screen from here on.
  _gameplayScreen = screen;
  screen->Initialize(&player, &enemy);
  co_return true;
}

// Also called when the step never ran; the reference is then empty and nothing is hidden.
void LoadGameplayScreenBehaviour::Release() {
  if (GameplayScreen* screen = _gameplayScreen.Get()) _uiManager->HideUiElement(*screen);
}

engine::Async<bool> LoadUIElementBehaviour::Execute(engine::CancelSource*) {
  // Unlike the match screen above, an empty result is no error here; Release then has nothing to
  // hide.
  _element = co_await _uiManager->ShowUiElement(_layer, _type);
  co_return true;
}

void LoadUIElementBehaviour::Release() {
  if (UiElement* element = _element.Get()) _uiManager->HideUiElement(*element);
}

engine::Async<bool> PlayAudioBehaviour::Execute(engine::CancelSource*) {
  Required(_audioPlayer, "PlayAudioBehaviour", "the audio player").Play();  // runs on by itself
  co_return true;
}

void PlayAudioBehaviour::Release() {
  // Reads the reference directly instead of through Required, so a missing player does not throw
  // while the controller is being disabled.
  if (AudioPlayer* player = _audioPlayer.Get()) player->Stop();
}

engine::Async<bool> StopAudioBehaviour::Execute(engine::CancelSource*) {
  Required(_audioPlayer, "StopAudioBehaviour", "the audio player").Stop();  // fades out by itself
  co_return true;
}

// Waits for the whole slow motion, so the next step of the list starts with the scale already
// restored. The start and final lists pass a null source, which becomes a default token.
engine::Async<bool> SlowMotionBehaviour::Execute(engine::CancelSource* source) {
  // The run is a free task, so it ends and restores the scale even if this step goes with its level.
  co_await RunSlowMotion(_timeScale, _duration, source ? source->Token() : engine::CancelToken{});
  co_return true;
}

engine::Async<> SlowMotionBehaviour::SmoothTimeScaleTransition(float fromScale, float toScale, float duration,
                                                               engine::CancelToken token) {
  auto& time = engine::Engine::Current().time;
  float elapsed = 0;
  // Going from 1 to 0.2 over 0.25 s, the step at 0.1 s has t = 0.4 and sets 0.68. A duration of 0
  // skips the loop, and with it the division.
  while (elapsed < duration) {
    if (token.IsCancelled()) break;
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    time.SetTimeScale(fromScale + (toScale - fromScale) * t);
    co_await engine::Delay(0.02f, engine::TimeKind::Unscaled);
    elapsed += 0.02f;  // counts steps, not measured time
  }
  // The last step of the loop stops short of the target, at t = 0.96 in a 0.25 s ramp, so the
  // exact value is set here, also after a cancel.
  time.SetTimeScale(toScale);
}

}  // namespace game::gameplay

// INJECT marks the steps that need Construct called; the controller injects every step of its
// lists before the match. The other steps work from their scene fields and the current engine
// alone.
DESCRIBE(game::gameplay::ActivateObjectsBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_activate),
         EDITOR_FIELD(_objects), NAMESPACE("Gameplay"));
DESCRIBE(game::gameplay::CompleteTutorialStepBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_tutorialStepAnchor),
         INJECT(Construct), NAMESPACE("Gameplay"));
DESCRIBE(game::gameplay::DelayBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_randomDelay), EDITOR_FIELD(_delay),
         EDITOR_FIELD(_minDelay), EDITOR_FIELD(_maxDelay), NAMESPACE("Gameplay"));
DESCRIBE(game::gameplay::DisableCameraBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_virtualCamera),
         NAMESPACE("Gameplay"));
DESCRIBE(game::gameplay::EnableCameraBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_virtualCamera),
         NAMESPACE("Gameplay"));
DESCRIBE(game::gameplay::HideUIElementBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_type), NAMESPACE("Gameplay"),
         INJECT(Construct));
DESCRIBE(game::gameplay::LoadGameplayScreenBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_player),
         EDITOR_FIELD(_enemy), NAMESPACE("Gameplay"), INJECT(Construct));
DESCRIBE(game::gameplay::LoadUIElementBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_type), EDITOR_FIELD(_layer),
         NAMESPACE("Gameplay"), INJECT(Construct));
DESCRIBE(game::gameplay::PlayAudioBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_audioPlayer),
         NAMESPACE("Gameplay"));
DESCRIBE(game::gameplay::StopAudioBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_audioPlayer),
         NAMESPACE("Gameplay"));
DESCRIBE(game::gameplay::SlowMotionBehaviour, game::IGameplayBehaviour, EDITOR_FIELD(_timeScale),
         EDITOR_FIELD(_duration), NAMESPACE("Gameplay"));
