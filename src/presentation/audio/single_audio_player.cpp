/*
 * Plays one sound on an audio source, from loading its clip to fading it out. Play waits for the
 * clip, sets the source up and stays until the sound ends; Stop fades the sound before it silences
 * the source. A pair of counters tells whether a load is running and which one is the newest, so
 * that only the newest may store its clip. The two fades are steered by _isPlayed, one running
 * while it is true and the other while it is false, and by a cancel source that is replaced
 * whenever a sound starts or stops.
 */
#include "presentation/audio/single_audio_player.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/assets/assets_manager.h"
#include "presentation/audio/audio_manager.h"

namespace game {

// Casts on first use and keeps the result; after a failed cast the next call tries again.
std::shared_ptr<SingleAudioData> SingleAudioPlayer::SingleData() {
  if (_audioData && !_singleAudioData) _singleAudioData = std::dynamic_pointer_cast<SingleAudioData>(_audioData);
  return _singleAudioData;
}

void SingleAudioPlayer::LoadClipAhead() {
  std::shared_ptr<SingleAudioData> data = SingleData();
  if (data && _assetsManager && !_audioClip && !IsClipLoading()) LoadClip(std::move(data));
}

engine::Async<> SingleAudioPlayer::Play() {
  std::shared_ptr<SingleAudioData> data = SingleData();
  if (!data) {
    engine::Log::Warning("[SingleAudioPlayer] No sound under the key \"{}\"", _key);
    co_return;
  }
  // The clip of the key set last, never one that an earlier key left behind.
  if (IsClipLoading()) {
    while (IsClipLoading() && data == _singleAudioData) co_await engine::NextFrame();
  } else if (!_audioClip) {
    // Also reached after a failed load, which counts as ended but leaves no clip, so each new Play
    // tries once more.
    co_await LoadClip(data);
  }
  // A key set while this play waited belongs to a later play.
  if (data != _singleAudioData || !_audioClip) co_return;
  // Stop clears _isPlayed, so it has to come before the next line. A fade-out that it starts is
  // cancelled by RenewFade below, and then it leaves the source alone.
  if (_isPlayed) Stop();
  _isPlayed = true;
  _isPaused = false;
  engine::AudioSource* source = _audioSource.Get();
  if (!source) co_return;
  source->SetClip(_audioClip.Get());
  // A fade still running from the last play, a fade-out above all, must not reach this one's volume.
  RenewFade();
  if (data->FadeInTime() > 0) {
    FadeIn(data, _fadeCancellationSource.Token());
  } else {
    source->SetVolume(data->Volume());
  }
  source->SetPitch(PitchOf(*data));
  source->SetLoop(data->Loop());
  source->Play();
  while (IsSounding()) co_await engine::NextFrame();
  _isPlayed = false;
}

engine::Async<> SingleAudioPlayer::Stop() {
  if (!_isPlayed) co_return;
  _isPlayed = false;
  RenewFade();
  std::shared_ptr<SingleAudioData> data = _singleAudioData;
  if (data && data->FadeOutTime() > 0) {
    // False means that a newer play has the source, which must not be stopped under it.
    if (!co_await FadeOut(data, _fadeCancellationSource.Token())) co_return;
  }
  if (engine::AudioSource* source = _audioSource.Get()) source->Stop();
}

void SingleAudioPlayer::SetKey(const std::string& key) {
  _key = key;
  _audioData = _audioManager ? _audioManager->GetAudioData(key) : nullptr;
  _singleAudioData = std::dynamic_pointer_cast<SingleAudioData>(_audioData);
  _audioClip = {};
  if (_singleAudioData && _assetsManager) {
    LoadClip(_singleAudioData);
  } else {
    // With _clipLoad at 4 and _clipLoaded at 3, both become 5: nothing counts as loading, and load
    // 4 finds a newer number when it ends.
    _clipLoaded = ++_clipLoad;  // nothing to load, and an older load must not land
  }
}

void SingleAudioPlayer::HandleDisable() {
  AudioPlayer::HandleDisable();
  if (_singleAudioData && !_singleAudioData->Reusable() && _assetsManager)
    _assetsManager->RevokeAsset(_singleAudioData->AudioClipContract());
}

engine::Async<> SingleAudioPlayer::LoadClip(std::shared_ptr<SingleAudioData> data) {
  const uint64_t load = ++_clipLoad;
  // Queued, so that the next scene-group load revokes it.
  _assetsManager->EnqueueContract(data->AudioClipContract());
  engine::AudioClip* clip = nullptr;
  try {
    clip = co_await _assetsManager->GetAsset<engine::AudioClip>(data->AudioClipContract());
  } catch (const engine::Cancelled&) {
    throw;
  } catch (const std::exception& e) {
    // The failure is only logged: the load still ends below with an empty clip, which frees a Play
    // that waits for it.
    engine::Log::Error("[SingleAudioPlayer] The clip of \"{}\" did not load: {}", _key, e.what());
  }
  if (load != _clipLoad) co_return;
  _audioClip = clip;
  _clipLoaded = load;
}

engine::Async<> SingleAudioPlayer::FadeIn(std::shared_ptr<SingleAudioData> data, engine::CancelToken token) {
  const float duration = data->FadeInTime();
  float elapsed = 0;
  try {
    while (_audioSource && elapsed < duration && _isPlayed) {
      // For a volume of 0.8 and a fade of 2 seconds, the frame at 0.5 seconds sets 0.8 times the
      // curve's value at 0.25.
      _audioSource->SetVolume(data->Volume() * data->FadeInCurve().Evaluate(elapsed / duration));
      elapsed += engine::Engine::Current().time.DeltaTime();
      co_await engine::NextFrame(token);
    }
  } catch (const engine::Cancelled&) {
  }
}

engine::Async<bool> SingleAudioPlayer::FadeOut(std::shared_ptr<SingleAudioData> data, engine::CancelToken token) {
  const float duration = data->FadeOutTime();
  float elapsed = 0;
  bool cancelled = false;
  try {
    while (_audioSource && elapsed < duration && !_isPlayed) {
      _audioSource->SetVolume(data->Volume() * data->FadeOutCurve().Evaluate(elapsed / duration));
      elapsed += engine::Engine::Current().time.DeltaTime();
      co_await engine::NextFrame(token);
    }
  } catch (const engine::Cancelled&) {
    cancelled = true;
  }
  // Only a new play cancels a fade-out, and the volume is that play's by then.
  if (!cancelled && _audioSource) _audioSource->SetVolume(0);
  co_return !cancelled;
}

void SingleAudioPlayer::RenewFade() {
  // Cancelled before it is replaced, because tokens already handed out belong to the old source.
  _fadeCancellationSource.Cancel();
  _fadeCancellationSource = engine::CancelSource();
}

engine::Async<> AutoSingleAudioPlayer::PlayWhenConstructed() {
  while (!_isConstructed) co_await engine::NextFrame();
  Play();
}

void InteractableSingleAudioPlayer::Enable() {
  if (Interactable* interactable = _interactable.Get())
    interactable->OnPointerClick.Subscribe(this, &InteractableSingleAudioPlayer::OnClick);
}

void InteractableSingleAudioPlayer::Disable() {
  if (Interactable* interactable = _interactable.Get())
    interactable->OnPointerClick.Unsubscribe(this, &InteractableSingleAudioPlayer::OnClick);
  // Called last, once no click can start a new play.
  SingleAudioPlayer::Disable();
}

}  // namespace game

DESCRIBE(game::SingleAudioPlayer, game::AudioPlayer, NAMESPACE("Implementations.Audio"));
DESCRIBE(game::AutoSingleAudioPlayer, game::SingleAudioPlayer, NAMESPACE("Implementations.Audio"));
DESCRIBE(game::InteractableSingleAudioPlayer, game::SingleAudioPlayer, NAMESPACE("Implementations.Audio"),
         EDITOR_FIELD(_interactable));
