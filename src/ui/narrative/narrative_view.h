#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/narrative/narrative_steps.h"

namespace engine {
class CanvasGroup;
class Label;
class Rect;
class SceneObject;
}  // namespace engine

namespace game {

class AudioPlayer;
class Interactable;
class NarrativeManager;

/// One portrait slot of the dialogue panel: the portrait is made under `VisualParent`, which slides between the
/// hidden place `SlideStart` and the shown place `SlideEnd`, shakes and turns. Each animation first completes the
/// one before it.
class NarrativeCharacterView final : public engine::Component {
  DESCRIBED(NarrativeCharacterView);

 public:
  /// No portrait, hidden, upright.
  void Init();
  /// Replaces the portrait with an instance of the template (none for an empty one).
  void SetCharacter(engine::Template* character);
  void SlideIn(float duration);
  void SlideOut(float duration);
  void Shake(float duration);
  void StartRotate(float duration);
  void EndRotate(float duration);

  engine::SceneObject* CurrentVisual() const { return _currentVisual.Get(); }

  engine::Ref<engine::Rect> SlideStart, SlideEnd;  // where the portrait hides and where it shows
  engine::Ref<engine::Rect> VisualParent;          // moves, turns and shakes; holds the portrait
  engine::Ref<engine::Template> CurrentCharacter;  // the template last set

 private:
  void Replace(engine::Tween animation);
  engine::Tween MoveTo(const engine::Rect& place, float duration);

  engine::Ref<engine::SceneObject> _currentVisual;
  engine::Tween _currentAnimation;
};

/// The speech bubble: it opens towards the talking side and types its text letter by letter in unscaled time.
/// The letters not yet typed are drawn fully transparent, so the text keeps its layout while it types.
class NarrativeTextView final : public engine::Component {
  DESCRIBED(NarrativeTextView);

 public:
  static constexpr const char* ALPHA_BALISE = "<alpha=#00>";

  /// Closed at once.
  void Init();
  void Show(float duration, bool rightIsTalking);
  void Hide(float duration);
  /// Starts typing the text; it may hold rich-text tags, which are never cut.
  void PlayText(std::string text);
  /// Shows the whole text at once.
  void FinishText();
  bool IsPlaying() const { return _isPlaying; }

  /// The text with the hiding tag placed after `visible` code points of it, moved on past a tag it would split.
  static std::string WithHiddenTail(const std::string& text, int visible);

  engine::Ref<engine::Label> Text;
  float DelayBetweenLetters = 0.1f;  // seconds of unscaled time per code point; 0 or less shows a bubble at once
  engine::Ref<engine::SceneObject> LeftArrow, RightArrow;  // the bubble's tails

 private:
  void Tick() override;
  void Replace(engine::Tween animation);

  std::string _text;
  int _length = 0;  // code points of the text, tags included
  float _timeSinceLastLetter = 0;
  int _baliseIndex = 0;  // code points shown
  bool _isPlaying = false;
  engine::Tween _currentAnimation;
};

/// The scene's dialogue panel. It listens to the narrative manager's announcements from its creation on (so it must
/// exist before a tutorial anchor plays a dialogue), runs each step against its portraits and its bubble, and asks
/// for the next step when a step is over or the player has tapped through the last bubble.
class NarrativeView final : public engine::Component {
  DESCRIBED(NarrativeView);

 public:
  void Construct(NarrativeManager& narrativeManager);

  /// The tap on the panel: completes a bubble that is typing, else shows the next one.
  void OnClick();
  void NextStep();
  /// Shows the next speech of the list, or moves on to the next step once the list is used up.
  void PlayText(const std::vector<SpeechParameters>& speechParameters);

  bool CanClick() const { return _canClick; }
  /// Destroys an object after a while of scaled time, unless the view goes first.
  void DestroyLater(engine::Ref<engine::SceneObject> object, float seconds);

  engine::Ref<NarrativeCharacterView> CharacterLeft, CharacterRight;
  engine::Ref<NarrativeTextView> TextView;
  engine::Ref<engine::SceneObject> FlashObject;  // activating it plays a flash
  engine::Ref<engine::CanvasGroup> AlphaGroup;
  engine::Ref<game::AudioPlayer> AudioPlayer;  // the voice
  engine::Ref<Interactable> ClickArea;         // the panel's tap area

 private:
  void Awake() override;
  void Destroyed() override;
  void OnNarrativeView(bool enable);
  void PlayStep(std::shared_ptr<INarrativeStep> step);
  engine::Async<> PlayRoutine(std::shared_ptr<INarrativeStep> step);
  engine::Async<> DestroyAfter(engine::Ref<engine::SceneObject> object, float seconds);

  std::shared_ptr<INarrativeStep> _currentStep;
  bool _canClick = false;
  int _textIndex = -1;                                               // the speech shown, -1 before the first
  const std::vector<SpeechParameters>* _speechParameters = nullptr;  // of the current text step, kept by _currentStep
  NarrativeManager* _narrativeManager = nullptr;
};

/// Plays a dialogue by id from a debug control.
class DebugNarrative final : public engine::Component {
  DESCRIBED(DebugNarrative);

 public:
  void Construct(NarrativeManager& narrativeManager) { _narrativeManager = &narrativeManager; }
  void PlayDialog(const std::string& id);

 private:
  NarrativeManager* _narrativeManager = nullptr;
};

}  // namespace game
