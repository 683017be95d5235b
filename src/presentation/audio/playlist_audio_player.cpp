/*
 * Steps through the keys of a playlist on one audio source. Prepare copies the playlist's settings
 * and resolves its keys once; each Play then moves the order index on, sets the source up if the
 * key has changed, and waits frame by frame until the sound ends. The coroutines share _track: a
 * started track and a Stop both raise it, and a Play that finds another count after a wait leaves
 * the playing state alone.
 */
#include "presentation/audio/playlist_audio_player.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/assets/assets_manager.h"
#include "framework/utilities/extension_methods.h"
#include "presentation/audio/audio_manager.h"

namespace game {

void PlaylistAudioPlayer::Prepare() {
  if (!_audioData || _playlistAudioData) return;
  _playlistAudioData = std::dynamic_pointer_cast<PlaylistAudioData>(_audioData);
  if (!_playlistAudioData) return;
  _playlistKeys = _playlistAudioData->Keys();
  // A key without a single sound behind it gets a null entry here, which Play reports when its
  // turn comes.
  for (const std::string& key : _playlistKeys)
    _playlist[key] = std::dynamic_pointer_cast<SingleAudioData>(_audioManager->GetAudioData(key));
  _randomSequence = _playlistAudioData->RandomSequence();
  _loop = _playlistAudioData->Loop();
  _autoPlayNext = _playlistAudioData->AutoPlayNext();
  // One before the first index, because UpdateOrderIndex increments before it compares.
  _orderIndex = -1;
  _keysOrder = _randomSequence ? ExtensionMethods::GenerateShuffledNumsArray(static_cast<int>(_playlistKeys.size()))
                               : ExtensionMethods::GenerateNumsArray(static_cast<int>(_playlistKeys.size()));
}

// With three keys the index runs 0, 1, 2; the next call makes it 3, which wraps to 0 for a looping
// list and returns false for any other.
bool PlaylistAudioPlayer::UpdateOrderIndex() {
  const int n = static_cast<int>(_keysOrder.size());
  if (n == 0) return false;
  if (++_orderIndex < n) return true;
  if (!_loop) return false;
  if (_randomSequence) ExtensionMethods::Shuffle(_keysOrder);
  _orderIndex = 0;
  return true;
}

engine::Async<> PlaylistAudioPlayer::Play() {
  if (!_playlistAudioData) {
    engine::Log::Warning("[PlaylistAudioPlayer] No playlist under the key \"{}\"", _key);
    co_return;
  }
  if (_isPlayed || !UpdateOrderIndex()) co_return;
  const std::string key = _playlistKeys[_keysOrder[_orderIndex]];
  std::shared_ptr<SingleAudioData> entry = _playlist[key];
  if (!entry) {
    engine::Log::Warning("[PlaylistAudioPlayer] No sound under the key \"{}\"", key);
    co_return;
  }
  const uint64_t track = ++_track;
  // Skipped when the same key plays twice running, as the source still holds its clip and
  // settings.
  if (key != _lastAudioKey) {
    _lastAudioKey = key;
    co_await ConfigureSource();
  }
  engine::AudioSource* source = _audioSource.Get();
  // A stop while the source was being set up ends this track before it starts.
  if (!source || track != _track) co_return;
  if (entry->RandomPitch()) source->SetPitch(PitchOf(*entry));
  source->Play();
  _isPlayed = true;
  _isPaused = false;
  while (IsSounding() && track == _track) co_await engine::NextFrame();
  // Stopped (also by a disable) or overtaken: the next track waits for another Play.
  if (track != _track) co_return;
  _isPlayed = false;
  // _isPlayed has to be false by now, or this Play would return at once.
  if (_autoPlayNext) Play();
}

engine::Async<> PlaylistAudioPlayer::ConfigureSource() {
  std::shared_ptr<SingleAudioData> entry = _playlist[_lastAudioKey];
  engine::AudioClip* clip = co_await _assetsManager->GetAsset<engine::AudioClip>(entry->AudioClipContract());
  // Fetched after the wait, since the source may have gone while the clip loaded.
  engine::AudioSource* source = _audioSource.Get();
  if (!source) co_return;
  source->SetClip(clip);
  source->SetVolume(entry->Volume());
  source->SetPitch(entry->Pitch());
  source->SetLoop(entry->Loop());
  // The source keeps the clip's sound, so the clip may go at once.
  if (!entry->Reusable()) _assetsManager->RevokeAsset(entry->AudioClipContract());
}

engine::Async<> PlaylistAudioPlayer::Stop() {
  // Raised even when nothing sounds, to end a Play that still waits for its clip and has not set
  // _isPlayed.
  ++_track;
  if (_isPlayed) {
    if (engine::AudioSource* source = _audioSource.Get()) source->Stop();
    _isPlayed = false;
  }
  return engine::Async<>::Completed();
}

void PlaylistAudioPlayer::SetKey(const std::string&) {
  throw std::logic_error("[PlaylistAudioPlayer] A playlist cannot change its key");
}

engine::Async<> AutoPlaylistAudioPlayer::PlayWhenConstructed() {
  while (!_isConstructed) co_await engine::NextFrame();
  Play();
}

}  // namespace game

DESCRIBE(game::PlaylistAudioPlayer, game::AudioPlayer, NAMESPACE("Implementations.Audio"));
DESCRIBE(game::AutoPlaylistAudioPlayer, game::PlaylistAudioPlayer, NAMESPACE("Implementations.Audio"));
