#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "presentation/audio/audio_data.h"

namespace game {

class AudioManager;
class AssetsManager;

/// Drives one audio source with the sound described under a key. Every sound of the game plays through one.
class AudioPlayer : public engine::Component {
  DESCRIBED(AudioPlayer);

 public:
  void Construct(AudioManager& audioManager, AssetsManager& assetsManager);

  /// Ends when the sound has ended or been stopped.
  virtual engine::Async<> Play() = 0;
  virtual void Pause();
  virtual void Resume();
  /// Ends once the sound is stopped, after its fade-out if it has one.
  virtual engine::Async<> Stop() = 0;
  virtual void Mute();
  virtual void Unmute();
  virtual void SetKey(const std::string& key) = 0;

  const std::string& Key() const { return _key; }
  bool IsPlayed() const { return _isPlayed; }
  bool IsPaused() const { return _isPaused; }
  bool IsConstructed() const { return _isConstructed; }
  engine::AudioSource* Source() const { return _audioSource.Get(); }

 protected:
  AudioPlayer() = default;
  void Disable() override { HandleDisable(); }
  /// Run when the component is disabled.
  virtual void HandleDisable();
  /// While the source exists and plays, or is paused by this player.
  bool IsSounding() const;
  /// A uniform pitch within the entry's random range, or its pitch.
  static float PitchOf(const SingleAudioData& data);

  engine::Ref<engine::AudioSource> _audioSource;
  std::string _key;
  AudioManager* _audioManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
  std::shared_ptr<AudioData> _audioData;
  bool _isConstructed = false;
  bool _isPlayed = false;  // a play is in progress
  bool _isPaused = false;
};

}  // namespace game
