#pragma once
#include "engine/core/cancel.h"
#include "framework/input/interactable.h"
#include "presentation/audio/audio_player.h"

namespace game {

/// Plays one keyed sound with its fades and pitch; the clip is loaded on first use.
class SingleAudioPlayer : public AudioPlayer {
  DESCRIBED(SingleAudioPlayer);

 public:
  engine::Async<> Play() override;
  engine::Async<> Stop() override;
  /// Switches to another key at once and drops the held clip; the new clip finishes loading in the background, and a
  /// `Play` in the meantime waits for it.
  void SetKey(const std::string& key) override;

 protected:
  void HandleDisable() override;
  /// Starts loading the clip when none is held or loading, so that the first play finds it ready: for players whose
  /// first play comes in the middle of a match.
  void LoadClipAhead();

 private:
  /// The held entry as a single sound; Construct looks up only the plain entry.
  std::shared_ptr<SingleAudioData> SingleData();
  /// Loads the entry's clip as the newest load; a load that a later one overtook changes nothing.
  engine::Async<> LoadClip(std::shared_ptr<SingleAudioData> data);
  bool IsClipLoading() const { return _clipLoad != _clipLoaded; }
  engine::Async<> FadeIn(std::shared_ptr<SingleAudioData> data, engine::CancelToken token);
  /// False when the fade was cancelled.
  engine::Async<bool> FadeOut(std::shared_ptr<SingleAudioData> data, engine::CancelToken token);
  /// Cancels the running fade and gives the next one a fresh source.
  void RenewFade();

  std::shared_ptr<SingleAudioData> _singleAudioData;
  engine::Ref<engine::AudioClip> _audioClip;  // empties when the asset service unloads the clip
  uint64_t _clipLoad = 0;                     // the newest clip load started
  uint64_t _clipLoaded = 0;                   // the newest clip load that has ended
  engine::CancelSource _fadeCancellationSource;
};

/// Plays its sound each time it is enabled, once it has been injected.
class AutoSingleAudioPlayer final : public SingleAudioPlayer {
  DESCRIBED(AutoSingleAudioPlayer);

 private:
  void Enable() override { PlayWhenConstructed(); }
  engine::Async<> PlayWhenConstructed();
};

/// Plays its sound each time its interactable is clicked, while enabled.
class InteractableSingleAudioPlayer final : public SingleAudioPlayer {
  DESCRIBED(InteractableSingleAudioPlayer);

 private:
  void Enable() override;
  void Disable() override;
  void OnClick() { Play(); }

  engine::Ref<Interactable> _interactable;
};

}  // namespace game
