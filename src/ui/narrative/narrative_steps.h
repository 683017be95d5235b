#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/async.h"
#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace game {

class NarrativeView;

/// One bubble of speech, and the audio key of its voice line. The speech may hold rich-text tags.
class SpeechParameters final : public engine::Described {
  DESCRIBED(SpeechParameters);

 public:
  SpeechParameters() = default;
  SpeechParameters(std::string speech, std::string voiceKey)
      : Speech(std::move(speech)), VoiceKey(std::move(voiceKey)) {}

  std::string Speech;
  std::string VoiceKey;
};

/// One step of a dialogue, played against the scene's dialogue view; the view runs the routine to its end. A text
/// step then waits for the player's clicks, every other step moves on by itself.
class INarrativeStep : public engine::Object {
  DESCRIBED(INarrativeStep);

 public:
  /// The view may go while the routine waits; the routine then ends.
  virtual engine::Async<> Trigger(engine::Ref<NarrativeView> view) = 0;

  std::string Name;  // names the step in the content only
};

/// Opens the bubble on the talking side and types its speeches, one per click.
class TextDialog final : public INarrativeStep {
  DESCRIBED(TextDialog);

 public:
  TextDialog() { Name = "Text"; }
  engine::Async<> Trigger(engine::Ref<NarrativeView> view) override;

  bool RightIsTalking = false;
  std::vector<::game::SpeechParameters> SpeechParameters;
  float AnimSpeed = 0.4f;  // seconds the bubble takes to open
};

/// Slides the given portraits in.
class SlideIn final : public INarrativeStep {
  DESCRIBED(SlideIn);

 public:
  SlideIn() { Name = "SlideIn"; }
  engine::Async<> Trigger(engine::Ref<NarrativeView> view) override;

  float Duration = 0.4f;  // seconds before the next step
  engine::Ref<engine::Template> CharacterLeftVisual, CharacterRightVisual;
  float AnimSpeed = 0.4f;  // seconds of the slide
};

/// Slides the flagged portraits out.
class SlideOut final : public INarrativeStep {
  DESCRIBED(SlideOut);

 public:
  SlideOut() { Name = "SlideOut"; }
  engine::Async<> Trigger(engine::Ref<NarrativeView> view) override;

  float Duration = 0.2f;
  bool LeftSlideOut = false, RightSlideOut = false;
  float AnimSpeed = 0.2f;
};

/// Swaps the portraits of both sides: a side whose portrait changes slides out and in with the new one; a side that
/// already shows its portrait is left alone.
class SlideBoth final : public INarrativeStep {
  DESCRIBED(SlideBoth);

 public:
  SlideBoth() { Name = "SlideBoth"; }
  engine::Async<> Trigger(engine::Ref<NarrativeView> view) override;

  float Duration = 0.5f;
  engine::Ref<engine::Template> CharacterLeftVisual, CharacterRightVisual;
  float AnimOutSpeed = 0.1f, AnimInSpeed = 0.4f;
};

/// Shakes the flagged portraits.
class Shake final : public INarrativeStep {
  DESCRIBED(Shake);

 public:
  Shake() { Name = "Shake"; }
  engine::Async<> Trigger(engine::Ref<NarrativeView> view) override;

  float Duration = 0.4f;
  bool ShakeLeft = false, ShakeRight = false;
  float AnimSpeed = 0.4f;
};

/// Turns the portraits edge-on, swaps them while unseen, and turns them back.
class Rotate final : public INarrativeStep {
  DESCRIBED(Rotate);

 public:
  Rotate() { Name = "Rotate"; }
  engine::Async<> Trigger(engine::Ref<NarrativeView> view) override;

  float Duration = 0.4f;
  engine::Ref<engine::Template> CharacterLeftVisual, CharacterRightVisual;
  float AnimSpeed = 0.4f;  // seconds of the whole turn
};

/// Replays the view's flash.
class Flash final : public INarrativeStep {
  DESCRIBED(Flash);

 public:
  Flash() { Name = "Flash"; }
  engine::Async<> Trigger(engine::Ref<NarrativeView> view) override;

  float Duration = 0.1f;
};

/// Puts an effect on a portrait for a while.
class FX final : public INarrativeStep {
  DESCRIBED(FX);

 public:
  FX() { Name = "FX"; }
  engine::Async<> Trigger(engine::Ref<NarrativeView> view) override;

  float Duration = 0.1f;
  engine::Ref<engine::Template> FXLeft, FXRight;
  float DestroyAfterSeconds = 2;
};

}  // namespace game
