#pragma once
#include <functional>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"

namespace game {

class NarrativeDialogData;
class NarrativeGlobalConfig;

/// Plays one dialogue at a time and calls the caller back at its end. It draws nothing: it announces through
/// NarrativeEvents that the dialogue view is to be shown or hidden and which step to play, and the view asks for the
/// next step when one is over.
class NarrativeManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(NarrativeManager);

 public:
  using Callback = std::function<void()>;

  /// Also injects every step of every dialogue.
  void Construct(NarrativeGlobalConfig& narrativeGlobalConfig, engine::Resolver& objectResolver);
  void Initialize() override {}

  /// The dialogue whose id matches ignoring case; with none, logs an error and calls back at once.
  void Play(const std::string& id, Callback callback);
  /// Replaces a dialogue under way, whose callback is then never called. Without a dialogue, calls back at once.
  void Play(NarrativeDialogData* dialog, Callback callback);
  /// Announces the next step, or ends the dialogue after the last.
  void PlayNextStep();
  /// Ends the dialogue and calls back.
  void Hide();

  NarrativeGlobalConfig* Config() const { return _config; }
  NarrativeDialogData* CurrentDialog() const { return _currentDialog.Get(); }

 private:
  NarrativeGlobalConfig* _config = nullptr;
  engine::Resolver* _objectResolver = nullptr;
  Callback _callback;
  engine::Ref<NarrativeDialogData> _currentDialog;
  int _dialogStep = 0;  // the next step to play
};

}  // namespace game
