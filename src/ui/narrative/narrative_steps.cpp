/*
 * Carries out the steps of a dialogue on the narrative view. A Trigger starts its effects on the
 * view's slots, text or flash object and then waits, so its end marks the moment the dialogue can
 * go on. The view can vanish during a wait, so steps that touch it afterwards test the reference
 * again. The AnimSpeed values that are waited on are times in seconds, so a larger one is slower.
 */
#include "ui/narrative/narrative_steps.h"

#include <algorithm>
#include <array>

#include "engine/canvas/rect.h"
#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/narrative/narrative_view.h"

namespace game {

namespace {

/// A step's wait in scaled time. Even a wait of nothing lasts a frame, so that a dialogue of quick steps never runs
/// through on one stack.
engine::Async<> Wait(float seconds) {
  if (seconds > 0) {
    co_await engine::Delay(seconds);
  } else {
    co_await engine::NextFrame();
  }
}

/// The two slots with the template each of them is given.
struct Side {
  NarrativeCharacterView* view;
  engine::Template* visual;
};

// Holds plain pointers, so steps that go on after a wait build the pair anew instead of keeping
// it.
std::array<Side, 2> Sides(NarrativeView& view, const engine::Ref<engine::Template>& left,
                          const engine::Ref<engine::Template>& right) {
  return {Side{view.CharacterLeft.Get(), left.Get()}, Side{view.CharacterRight.Get(), right.Get()}};
}

}  // namespace

engine::Async<> TextDialog::Trigger(engine::Ref<NarrativeView> view) {
  view->TextView->Show(AnimSpeed, RightIsTalking);
  // Gives the text box time to appear before the speech starts.
  co_await Wait(AnimSpeed);
  if (view) view->PlayText(SpeechParameters);
}

engine::Async<> SlideIn::Trigger(engine::Ref<NarrativeView> view) {
  for (const Side& side : Sides(*view, CharacterLeftVisual, CharacterRightVisual)) {
    // A side without a template keeps the character it has.
    if (!side.visual) continue;
    side.view->SetCharacter(side.visual);
    side.view->SlideIn(AnimSpeed);
  }
  // Counted from the start of the slide, so a Duration shorter than AnimSpeed ends the step while
  // the characters still move.
  co_await Wait(Duration);
}

engine::Async<> SlideOut::Trigger(engine::Ref<NarrativeView> view) {
  if (LeftSlideOut) view->CharacterLeft->SlideOut(AnimSpeed);
  if (RightSlideOut) view->CharacterRight->SlideOut(AnimSpeed);
  co_await Wait(Duration);
}

// Swaps characters in two passes: the old ones leave, then the new ones enter. A side that already
// shows the wanted template takes no part in either pass, and a side without a template is
// emptied.
engine::Async<> SlideBoth::Trigger(engine::Ref<NarrativeView> view) {
  for (const Side& side : Sides(*view, CharacterLeftVisual, CharacterRightVisual))
    if (side.view->CurrentCharacter && side.view->CurrentCharacter.Get() != side.visual)
      side.view->SlideOut(AnimOutSpeed);
  // Waited even if nobody had to leave, so the step's timing does not depend on who was on stage.
  co_await Wait(AnimOutSpeed);
  if (!view) co_return;
  for (const Side& side : Sides(*view, CharacterLeftVisual, CharacterRightVisual)) {
    if (side.view->CurrentCharacter.Get() == side.visual) continue;
    side.view->SetCharacter(side.visual);
    if (side.visual) side.view->SlideIn(AnimInSpeed);
  }
  // The exit is part of Duration: with 1 and an exit of 0.3, 0.7 seconds remain. If the exit is
  // longer than Duration, the result is 0 and the wait is one frame.
  co_await Wait(std::max(0.0f, Duration - AnimOutSpeed));
}

engine::Async<> Shake::Trigger(engine::Ref<NarrativeView> view) {
  if (ShakeLeft) view->CharacterLeft->Shake(AnimSpeed);
  if (ShakeRight) view->CharacterRight->Shake(AnimSpeed);
  co_await Wait(Duration);
}

engine::Async<> Rotate::Trigger(engine::Ref<NarrativeView> view) {
  // The turn has two halves with the character swapped between them. With AnimSpeed 0.4 the swap
  // comes at 0.2 seconds, and a Duration of 1 leaves 0.8 to wait afterwards.
  const float half = AnimSpeed * 0.5f;
  for (const Side& side : Sides(*view, CharacterLeftVisual, CharacterRightVisual))
    if (side.visual) side.view->StartRotate(half);
  co_await Wait(half);
  if (!view) co_return;
  for (const Side& side : Sides(*view, CharacterLeftVisual, CharacterRightVisual)) {
    if (!side.visual) continue;
    side.view->SetCharacter(side.visual);
    side.view->EndRotate(half);
  }
  // Skipped when the first half has already used up Duration; that wait has lasted at least a
  // frame.
  if (Duration - half > 0) co_await Wait(Duration - half);
}

engine::Async<> Flash::Trigger(engine::Ref<NarrativeView> view) {
  if (engine::SceneObject* flash = view->FlashObject.Get()) {
    // Switching it off first makes the activation happen afresh even if the object is still on
    // from an earlier flash.
    flash->SetActive(false);
    flash->SetActive(true);
  }
  co_await Wait(Duration);
}

engine::Async<> FX::Trigger(engine::Ref<NarrativeView> view) {
  for (const Side& side : Sides(*view, FXLeft, FXRight)) {
    if (!side.visual) continue;
    engine::SceneObject& effect =
        engine::Engine::Current().catalogue().Instantiate(*side.visual, &side.view->GetSceneObject());
    // The effect hangs under the slot itself but appears where the character's visual stands.
    effect.GetTransform().SetPosition(side.view->VisualParent->GetTransform().Position());
    // The view takes over the removal, so the effect may outlast this step when
    // DestroyAfterSeconds is longer than Duration.
    view->DestroyLater(engine::Ref<engine::SceneObject>(&effect), DestroyAfterSeconds);
  }
  co_await Wait(Duration);
}

}  // namespace game

// Shorthand for the namespace that the descriptions below share.
#define NARRATIVE NAMESPACE("Implementations.Narrative")
DESCRIBE(game::SpeechParameters, engine::Described, NARRATIVE, FIELD(Speech), FIELD(VoiceKey));
// Name is described here on the base, so the steps below list just their own fields.
DESCRIBE(game::INarrativeStep, engine::Object, NARRATIVE, FIELD(Name));
DESCRIBE(game::TextDialog, game::INarrativeStep, NARRATIVE, FIELD(RightIsTalking), FIELD(SpeechParameters),
         FIELD(AnimSpeed));
DESCRIBE(game::SlideIn, game::INarrativeStep, NARRATIVE, FIELD(Duration), FIELD(CharacterLeftVisual),
         FIELD(CharacterRightVisual), FIELD(AnimSpeed));
DESCRIBE(game::SlideOut, game::INarrativeStep, NARRATIVE, FIELD(Duration), FIELD(LeftSlideOut), FIELD(RightSlideOut),
         FIELD(AnimSpeed));
DESCRIBE(game::SlideBoth, game::INarrativeStep, NARRATIVE, FIELD(Duration), FIELD(CharacterLeftVisual),
         FIELD(CharacterRightVisual), FIELD(AnimOutSpeed), FIELD(AnimInSpeed));
DESCRIBE(game::Shake, game::INarrativeStep, NARRATIVE, FIELD(Duration), FIELD(ShakeLeft), FIELD(ShakeRight),
         FIELD(AnimSpeed));
DESCRIBE(game::Rotate, game::INarrativeStep, NARRATIVE, FIELD(Duration), FIELD(CharacterLeftVisual),
         FIELD(CharacterRightVisual), FIELD(AnimSpeed));
DESCRIBE(game::Flash, game::INarrativeStep, NARRATIVE, FIELD(Duration));
DESCRIBE(game::FX, game::INarrativeStep, NARRATIVE, FIELD(Duration), FIELD(FXLeft), FIELD(FXRight),
         FIELD(DestroyAfterSeconds));
