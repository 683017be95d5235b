#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/curve.h"
#include "framework/assets/contracts.h"
#include "framework/attributes/attributables.h"

namespace game {

using AudioClipLoadContract = CatalogLoadContract<engine::AudioClip>;

/// One keyed entry of the audio configuration.
class AudioData : public AttributableScriptableData {
  DESCRIBED(AudioData);

 protected:
  AudioData() = default;
};

/// One clip and how to play it.
class SingleAudioData final : public AudioData {
  DESCRIBED(SingleAudioData);

 public:
  const std::shared_ptr<AudioClipLoadContract>& AudioClipContract() const { return _audioClipContract; }
  float Volume() const { return _volume; }
  float Pitch() const { return _pitch; }
  bool RandomPitch() const { return _randomPitch; }
  float PitchAmplitude() const { return _pitchAmplitude; }
  bool Loop() const { return _loop; }
  /// Keep the loaded clip when the player no longer needs it.
  bool Reusable() const { return _reusable; }
  float FadeInTime() const { return _fadeInTime; }
  /// Gain over the fade-in's normalised time; a straight rise from 0 to 1 when none is set.
  const engine::Curve& FadeInCurve() const { return _fadeInCurve; }
  float FadeOutTime() const { return _fadeOutTime; }
  /// Gain over the fade-out's normalised time; a straight fall from 1 to 0 when none is set.
  const engine::Curve& FadeOutCurve() const { return _fadeOutCurve; }

 private:
  std::shared_ptr<AudioClipLoadContract> _audioClipContract;
  float _volume = 1;
  float _pitch = 1;
  bool _randomPitch = false;
  float _pitchAmplitude = 0;  // half-width of the random pitch range
  bool _loop = false;
  bool _reusable = false;
  float _fadeInTime = 0;  // seconds; 0 or less: none
  engine::Curve _fadeInCurve = engine::Curve::Linear(0, 0, 1, 1);
  float _fadeOutTime = 0;  // seconds; 0 or less: none
  engine::Curve _fadeOutCurve = engine::Curve::Linear(0, 1, 1, 0);
};

/// Keys of single entries of the same configuration, played in order or shuffled.
class PlaylistAudioData final : public AudioData {
  DESCRIBED(PlaylistAudioData);

 public:
  const std::vector<std::string>& Keys() const { return _keys; }
  bool RandomSequence() const { return _randomSequence; }
  bool Loop() const { return _loop; }
  bool AutoPlayNext() const { return _autoPlayNext; }

 private:
  std::vector<std::string> _keys;
  bool _randomSequence = false;
  bool _loop = false;          // start over after the last key
  bool _autoPlayNext = false;  // play the next key when one ends
};

}  // namespace game
