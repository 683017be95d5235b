/*
 * Runs the dialogue panel as a loop between the narrative manager's events and the player's taps.
 * An announced step is stored and its routine started; the routine drives the two portrait slots
 * and the speech bubble, then either asks the manager for the next step or, once a speech list was
 * handed to PlayText, leaves that to the taps. The stored step owns the list that the taps read,
 * so both are replaced together in PlayStep. Slots and bubble each hold a single running
 * animation, and starting another completes the earlier one. Typing is advanced by the bubble's
 * Tick.
 */
#include "ui/narrative/narrative_view.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/content/catalogue.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "framework/input/interactable.h"
#include "presentation/audio/audio_player.h"
#include "ui/narrative/narrative_events.h"
#include "ui/narrative/narrative_manager.h"

namespace game {

namespace {

// Squared difference below which two scales count as equal.
bool SameScale(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = a - b;
  // The length is compared squared, which spares a root: 1e-10 stands for a distance of about
  // 0.00001.
  return glm::dot(d, d) < 1e-10f;
}

void DestroyObject(engine::SceneObject& object) { engine::Engine::Current().world().Destroy(object); }

// The number of UTF-8 code points of a text: every byte that does not continue a sequence starts one.
int CodePoints(const std::string& text) {
  int count = 0;
  // The two-byte letter 0xC3 0xA9 counts once: 0xA9 & 0xC0 is 0x80, so its second byte is passed
  // over.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

// ---- portrait slot ----

void NarrativeCharacterView::Replace(engine::Tween animation) {
  // The new animation was built by the caller before this line, so MoveTo has already read its
  // start position when the earlier animation is completed here.
  if (_currentAnimation.IsActive()) _currentAnimation.Kill(true);
  _currentAnimation = std::move(animation);
}

engine::Tween NarrativeCharacterView::MoveTo(const engine::Rect& place, float duration) {
  engine::Rect& moving = *VisualParent;
  const glm::vec2 from = moving.AnchoredPosition();
  const glm::vec2 to = place.AnchoredPosition();
  engine::Ref<engine::Rect> target(&moving);
  // The portrait is placed by fraction: from 0 to 200, t = 0.25 gives 50. Nothing clamps t, so an
  // easing that overshoots carries the portrait past the place and back. The Ref is tested on each
  // update because the rect may go before the animation ends.
  return engine::FloatTo(&moving, 0, 1, duration, [target, from, to](float t) {
    if (target) target->SetAnchoredPosition(from + (to - from) * t);
  });
}

void NarrativeCharacterView::Init() {
  // Completing an animation puts its end values on the parent, so this comes before the position
  // and rotation are reset; a running slide would also go on moving the slot afterwards.
  if (_currentAnimation.IsActive()) _currentAnimation.Kill(true);
  if (engine::SceneObject* visual = _currentVisual.Get()) DestroyObject(*visual);
  _currentVisual = nullptr;
  // Forgotten with the portrait, so that the next dialogue that names the same character shows it again.
  CurrentCharacter = nullptr;
  VisualParent->SetAnchoredPosition(SlideStart->AnchoredPosition());
  VisualParent->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void NarrativeCharacterView::SetCharacter(engine::Template* character) {
  if (engine::SceneObject* visual = _currentVisual.Get()) DestroyObject(*visual);
  _currentVisual = nullptr;
  // As a child of the moving parent, the portrait takes part in every slide, shake and turn
  // without being animated itself. A null template leaves the slot empty.
  if (character)
    _currentVisual = &engine::Engine::Current().catalogue().Instantiate(*character, &VisualParent->GetSceneObject());
  CurrentCharacter = character;
}

void NarrativeCharacterView::SlideIn(float duration) {
  Replace(MoveTo(*SlideEnd, duration).SetEase(engine::Ease::OutBack).SetUnscaled());
}

void NarrativeCharacterView::SlideOut(float duration) {
  Replace(MoveTo(*SlideStart, duration).SetEase(engine::Ease::OutQuad).SetUnscaled());
}

void NarrativeCharacterView::Shake(float duration) {
  // A slide still under way jumps to its end first, since slides, shakes and turns share the
  // slot's one animation.
  Replace(engine::PunchScale(VisualParent->GetTransform(), glm::vec3(0.35f), duration, 5, 1).SetUnscaled());
}

void NarrativeCharacterView::StartRotate(float duration) {
  engine::Transform& transform = VisualParent->GetTransform();
  transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
  // glm builds the quaternion from Euler angles in radians, hence the conversion. At 90 degrees
  // about y a flat portrait is edge-on, the moment for SetCharacter to swap it before EndRotate.
  Replace(engine::LocalRotateTo(transform, glm::quat(glm::radians(glm::vec3(0, 90, 0))), duration));
}

void NarrativeCharacterView::EndRotate(float duration) {
  Replace(engine::LocalRotateTo(VisualParent->GetTransform(), glm::quat(1, 0, 0, 0), duration));
}

// ---- speech bubble ----

void NarrativeTextView::Replace(engine::Tween animation) {
  if (_currentAnimation.IsActive()) _currentAnimation.Kill(true);
  _currentAnimation = std::move(animation);
}

// Scale zero is the closed state and scale one the open state; Show and Hide compare against these
// to see whether there is anything to animate.
void NarrativeTextView::Init() { GetTransform().SetLocalScale(glm::vec3(0)); }

void NarrativeTextView::Show(float duration, bool rightIsTalking) {
  // Completed before the scale is compared, so the test sees a final state. If a Hide has only
  // reached 0.5, it is taken to 0 here and the bubble opens again from there; a bubble already at
  // 1 gets no animation.
  if (_currentAnimation.IsActive()) _currentAnimation.Kill(true);
  if (LeftArrow) LeftArrow->SetActive(!rightIsTalking);
  if (RightArrow) RightArrow->SetActive(rightIsTalking);
  if (!SameScale(GetTransform().LocalScale(), glm::vec3(1)))
    Replace(engine::ScaleTo(GetTransform(), glm::vec3(1), duration).SetEase(engine::Ease::OutBack).SetUnscaled());
  // Typing stops and the label is emptied, so the previous speech isn't seen while the bubble
  // opens. PlayText therefore has to come after Show.
  _isPlaying = false;
  Text->SetText(std::string());
}

void NarrativeTextView::Hide(float duration) {
  if (_currentAnimation.IsActive()) _currentAnimation.Kill(true);
  if (!SameScale(GetTransform().LocalScale(), glm::vec3(0)))
    Replace(engine::ScaleTo(GetTransform(), glm::vec3(0), duration).SetEase(engine::Ease::InBack).SetUnscaled());
}

void NarrativeTextView::PlayText(std::string text) {
  _text = std::move(text);
  _length = CodePoints(_text);
  _timeSinceLastLetter = 0;
  // With the hiding tag in front, the label lays out the full speech while none of it is visible.
  // An empty speech has length 0 and is finished by the next Tick.
  Text->SetText(ALPHA_BALISE + _text);
  _baliseIndex = 0;
  _isPlaying = true;
}

void NarrativeTextView::FinishText() {
  Text->SetText(_text);
  _isPlaying = false;
}

std::string NarrativeTextView::WithHiddenTail(const std::string& text, int visible) {
  // The byte where the `visible`-th code point ends.
  size_t at = 0;
  // Continuation bytes are skipped before the count is tested, so the cut never falls inside a
  // character. For an "a", a two-byte letter and "!", visible = 2 stops at byte 3. A count beyond
  // the text ends at its size.
  for (int seen = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (seen == visible) break;
    ++seen;
  }
  // Inside a tag (a '<' before with no '>' between, and a '>' ahead), the tag is shown whole first.
  const size_t open = text.rfind('<', at == 0 ? 0 : at - 1);
  // In "<b>Hi", visible = 1 stops at byte 1, inside the tag, and moves to 3; 2 and 3 give the same
  // cut, so typing pauses for the length of a tag. A '<' with no '>' after it is treated as plain
  // text.
  if (at > 0 && open != std::string::npos) {
    const size_t closeBefore = text.find('>', open);
    if (closeBefore != std::string::npos && closeBefore >= at) at = closeBefore + 1;
  }
  return text.substr(0, at) + ALPHA_BALISE + text.substr(at);
}

void NarrativeTextView::Tick() {
  if (!_isPlaying) return;
  // Handled before the loop below, which would never end with a delay of zero or less.
  if (DelayBetweenLetters <= 0) {
    FinishText();
    return;
  }
  _timeSinceLastLetter += engine::Engine::Current().time.UnscaledDeltaTime();
  // A long frame can show several letters and keeps the rest of its time: with a delay of 0.1, a
  // frame of 0.25 seconds adds two letters and carries 0.05 over.
  while (_timeSinceLastLetter >= DelayBetweenLetters) {
    _timeSinceLastLetter -= DelayBetweenLetters;
    ++_baliseIndex;
  }
  if (_baliseIndex >= _length) {
    FinishText();
  } else {
    Text->SetText(WithHiddenTail(_text, _baliseIndex));
  }
}

// ---- panel ----

void NarrativeView::Construct(NarrativeManager& narrativeManager) { _narrativeManager = &narrativeManager; }

void NarrativeView::Awake() {
  // These subscriptions last until Destroyed, not just while the object is active: the panel
  // switches itself off below, and OnNarrativeView is what switches it on again.
  NarrativeEvents::OnNarrativeView().Subscribe(this, &NarrativeView::OnNarrativeView);
  NarrativeEvents::OnStep().Subscribe(this, &NarrativeView::PlayStep);
  if (ClickArea) ClickArea->OnPointerClick.Subscribe(this, &NarrativeView::OnClick);
  if (AlphaGroup) AlphaGroup->SetAlpha(1);
  GetSceneObject().SetActive(false);
}

void NarrativeView::Destroyed() {
  NarrativeEvents::OnNarrativeView().Unsubscribe(this, &NarrativeView::OnNarrativeView);
  NarrativeEvents::OnStep().Unsubscribe(this, &NarrativeView::PlayStep);
  if (ClickArea) ClickArea->OnPointerClick.Unsubscribe(this, &NarrativeView::OnClick);
}

void NarrativeView::OnNarrativeView(bool enable) {
  if (enable) {
    // Everything is reset while the panel is still inactive, so the last dialogue's portraits and
    // bubble don't appear when it is shown. The flash object is turned off because only a fresh
    // activation plays it.
    TextView->Init();
    CharacterLeft->Init();
    CharacterRight->Init();
    if (FlashObject) FlashObject->SetActive(false);
    GetSceneObject().SetActive(true);
  } else {
    _canClick = false;
    GetSceneObject().SetActive(false);
  }
}

void NarrativeView::PlayStep(std::shared_ptr<INarrativeStep> step) {
  // All of this is set before the routine starts, since the step may call PlayText straight away.
  // Index -1 makes its first speech number 0, and the null list lets PlayRoutine tell afterwards
  // whether the step supplied any text.
  _textIndex = -1;
  _currentStep = step;
  _canClick = false;
  _speechParameters = nullptr;
  PlayRoutine(std::move(step));
}

engine::Async<> NarrativeView::PlayRoutine(std::shared_ptr<INarrativeStep> step) {
  TextView->Hide(0.3f);
  // The routine's own shared pointer keeps the step alive across the wait, even if PlayStep
  // replaces the current one meanwhile. A null step is passed over.
  if (step) co_await step->Trigger(engine::Ref<NarrativeView>(this));
  // A text step waits for the taps; any other moves on, unless a newer step has taken over meanwhile.
  if (_currentStep == step && !_speechParameters) _narrativeManager->PlayNextStep();
}

void NarrativeView::PlayText(const std::vector<SpeechParameters>& speechParameters) {
  if (_textIndex >= 0 && AudioPlayer) AudioPlayer->Stop();
  _speechParameters = &speechParameters;
  // With two speeches the calls give index 0, 1 and then 2, which ends the list; an empty list
  // ends on the first call. Clicks are blocked before the manager is asked, and nothing is touched
  // after it, because it may already have started another step.
  ++_textIndex;
  if (_textIndex >= static_cast<int>(speechParameters.size())) {
    _canClick = false;
    _narrativeManager->PlayNextStep();
    return;
  }
  const SpeechParameters& speech = speechParameters[_textIndex];
  TextView->PlayText(speech.Speech);
  if (AudioPlayer && !speech.VoiceKey.empty()) {
    AudioPlayer->SetKey(speech.VoiceKey);
    AudioPlayer->Play();
  }
  _canClick = true;
}

void NarrativeView::OnClick() {
  if (!_canClick) return;
  if (TextView->IsPlaying()) {
    // The first tap only completes the typing; a second one is needed to advance.
    TextView->FinishText();
  } else if (_speechParameters) {
    PlayText(*_speechParameters);
  }
}

void NarrativeView::NextStep() { _narrativeManager->PlayNextStep(); }

void NarrativeView::DestroyLater(engine::Ref<engine::SceneObject> object, float seconds) {
  DestroyAfter(std::move(object), seconds);
}

engine::Async<> NarrativeView::DestroyAfter(engine::Ref<engine::SceneObject> object, float seconds) {
  co_await engine::Delay(seconds);
  // The object may have been destroyed by something else during the delay, which leaves the Ref
  // empty.
  if (object) DestroyObject(*object);
}

void DebugNarrative::PlayDialog(const std::string& id) { _narrativeManager->Play(id, nullptr); }

}  // namespace game

#define NARRATIVE NAMESPACE("Implementations.Narrative")
DESCRIBE(game::NarrativeCharacterView, engine::Component, NARRATIVE, EDITOR_FIELD(SlideStart), EDITOR_FIELD(SlideEnd),
         EDITOR_FIELD(VisualParent));
DESCRIBE(game::NarrativeTextView, engine::Component, NARRATIVE, EDITOR_FIELD(Text), EDITOR_FIELD(DelayBetweenLetters),
         EDITOR_FIELD(LeftArrow), EDITOR_FIELD(RightArrow));
DESCRIBE(game::NarrativeView, engine::Component, NARRATIVE, EDITOR_FIELD(CharacterLeft), EDITOR_FIELD(CharacterRight),
         EDITOR_FIELD(TextView), EDITOR_FIELD(FlashObject), EDITOR_FIELD(AlphaGroup), EDITOR_FIELD(AudioPlayer),
         EDITOR_FIELD(ClickArea), INJECT(Construct));
DESCRIBE(game::DebugNarrative, engine::Component, NARRATIVE, INJECT(Construct));
