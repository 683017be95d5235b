/*
 * Steps through one dialogue and reports to the view through NarrativeEvents. Both Play overloads
 * end in the one that takes a dialogue, which shows the view and announces the first step; after
 * that the view drives PlayNextStep until the steps run out and Hide calls back.
 */
#include "ui/narrative/narrative_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "ui/narrative/narrative_config.h"
#include "ui/narrative/narrative_events.h"

// The installer passes the config under this same name, so the two strings must change together.
DESCRIBE(game::NarrativeManager, engine::Object, NAMESPACE("Implementations.Narrative"),
         INJECT(Construct, "narrativeGlobalConfig"));

namespace game {

namespace {
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  // Taking both ends makes ids of different length unequal, so "intro" does not match "intro2".
  // The unsigned parameters matter because tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

void NarrativeManager::Construct(NarrativeGlobalConfig& narrativeGlobalConfig, engine::Resolver& objectResolver) {
  _config = &narrativeGlobalConfig;
  _objectResolver = &objectResolver.Lasting();
  for (const auto& dialog : _config->Dialogs) {
    if (!dialog) continue;
    for (const auto& step : dialog->NarrativeSteps)
      if (step) _objectResolver->Inject(*step);
  }
}

void NarrativeManager::Play(const std::string& id, Callback callback) {
  NarrativeDialogData* found = nullptr;
  for (const auto& dialog : _config->Dialogs) {
    if (dialog && EqualsIgnoringCase(dialog->ID, id)) {
      // The first match wins if two dialogues share an id.
      found = dialog.Get();
      break;
    }
  }
  if (!found) engine::Log::Error("could not find dialog {}", id);
  Play(found, std::move(callback));
}

void NarrativeManager::Play(NarrativeDialogData* dialog, Callback callback) {
  if (!dialog) {
    // A dialogue already under way is left untouched, along with its callback.
    if (callback) callback();
    return;
  }
  _callback = std::move(callback);
  _currentDialog = dialog;
  // The view is shown before the first step is announced.
  NarrativeEvents::OnNarrativeView().Raise(true);
  _dialogStep = 0;
  PlayNextStep();
}

void NarrativeManager::PlayNextStep() {
  NarrativeDialogData* dialog = _currentDialog.Get();
  if (!dialog || _dialogStep >= static_cast<int>(dialog->NarrativeSteps.size())) {
    Hide();
    return;
  }
  const auto step = dialog->NarrativeSteps[_dialogStep];
  // Counted before the step is announced: a view may ask for the next one from inside.
  ++_dialogStep;
  NarrativeEvents::OnStep().Raise(step);
}

void NarrativeManager::Hide() {
  NarrativeEvents::OnNarrativeView().Raise(false);
  if (_callback) {
    // The callback may start the next dialogue, which replaces it.
    Callback callback = _callback;
    callback();
  }
}

}  // namespace game
