/*
 * Holds what the players share: looking up the entry, pausing, muting and choosing a pitch.
 * Playing, stopping and changing the key are left to derived classes, which also keep _isPlayed up
 * to date for the tests made here.
 */
#include "presentation/audio/audio_player.h"

#include "engine/core/random.h"
#include "framework/assets/assets_manager.h"
#include "presentation/audio/audio_manager.h"

namespace game {

void AudioPlayer::Construct(AudioManager& audioManager, AssetsManager& assetsManager) {
  _audioManager = &audioManager;
  _assetsManager = &assetsManager;
  // An unknown key leaves _audioData null.
  _audioData = _audioManager->GetAudioData(_key);
  _isConstructed = true;
}

void AudioPlayer::HandleDisable() { Stop(); }

void AudioPlayer::Pause() {
  engine::AudioSource* source = _audioSource.Get();
  // Only a sounding source can be paused, so _isPaused is not set on a silent player.
  if (_isPaused || !source || !source->IsPlaying()) return;
  source->Pause();
  _isPaused = true;
}

void AudioPlayer::Resume() {
  if (!_isPaused || !_isPlayed) return;
  if (engine::AudioSource* source = _audioSource.Get()) source->UnPause();
  _isPaused = false;
}

void AudioPlayer::Mute() {
  engine::AudioSource* source = _audioSource.Get();
  if (source && !source->Mute()) source->SetMute(true);
}

void AudioPlayer::Unmute() {
  engine::AudioSource* source = _audioSource.Get();
  if (source && source->Mute()) source->SetMute(false);
}

bool AudioPlayer::IsSounding() const {
  const engine::AudioSource* source = _audioSource.Get();
  // A paused source does not count as playing, so the player's own flags have to answer for it.
  return source && (source->IsPlaying() || (_isPlayed && _isPaused));
}

float AudioPlayer::PitchOf(const SingleAudioData& data) {
  if (!data.RandomPitch()) return data.Pitch();
  // Pitch 1 with amplitude 0.2 gives a value between 0.8 and 1.2.
  return engine::Random::Range(data.Pitch() - data.PitchAmplitude(), data.Pitch() + data.PitchAmplitude());
}

}  // namespace game

DESCRIBE(game::AudioPlayer, engine::Component, NAMESPACE("Implementations.Audio"), EDITOR_FIELD(_audioSource),
         EDITOR_FIELD(_key), INJECT(Construct), GETTER("IsPlayed", IsPlayed), GETTER("IsPaused", IsPaused));
