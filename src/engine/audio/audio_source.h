#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/async.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips. Its position advances with the engine's clock (scaled or unscaled time, times the pitch) whether or
/// not a sound device exists, so waiting for a clip's end takes the same frames on every machine. A play started in
/// a frame advances from the next one.
class AudioSource final : public Component {
  DESCRIBED(AudioSource);

 public:
  AudioSource() = default;
  ~AudioSource() override;

  AudioClip* Clip() const { return _clip.Get(); }
  /// Changing the clip stops the source. The source keeps the clip's sound, so it still plays after the clip asset
  /// is unloaded.
  void SetClip(AudioClip* clip);
  /// From 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  /// Playback rate: 2 plays an octave up in half the time. Not below 0.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  bool PlayOnAwake() const { return _playOnAwake; }
  /// 0: heard as is, wherever the source is (UI, music); 1: placed in the world at the source's position.
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend);
  /// Whether the position follows scaled or unscaled time.
  TimeKind Timing() const { return _timing; }
  void SetTiming(TimeKind timing) { _timing = timing; }

  /// Plays the clip from its start (also when playing or paused).
  void Play();
  /// Stops and rewinds; one-shots stop too.
  void Stop();
  /// Holds the position; UnPause goes on from it.
  void Pause();
  void UnPause();
  /// Plays a clip once over whatever else plays, at the source's volume times `volumeScale`.
  void PlayOneShot(AudioClip& clip, float volumeScale = 1);

  /// True while the clip plays (not while paused), one-shots aside.
  bool IsPlaying() const { return _playing && !_paused; }
  bool IsPaused() const { return _playing && _paused; }
  /// Position in the clip, in seconds.
  double Time() const { return _main.time; }
  void SetTime(double seconds);
  /// One-shots still sounding.
  size_t OneShotCount() const { return _oneShots.size(); }

 private:
  /// One sounding clip with its own device voice.
  struct Voice {
    std::shared_ptr<const ClipData> data;
    double time = 0;  // seconds into the clip
    float gain = 1;   // one-shot volume scale
    uint32_t handle = 0;
    uint64_t startFrame = 0;  // advances only in later frames
  };

  void Enable() override;
  void Disable() override;
  void Tick() override;

  /// Seconds of clip this frame covers.
  double Step() const;
  void StartVoice(Voice& voice, bool loop);
  void SyncVoice(const Voice& voice, bool loop, bool paused) const;
  void StopVoice(Voice& voice) const;

  Ref<AudioClip> _clip;
  std::shared_ptr<const ClipData> _clipData;  // the sound of the clip last set
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  float _spatialBlend = 0;
  TimeKind _timing = TimeKind::Scaled;

  Voice _main;
  bool _playing = false;
  bool _paused = false;
  std::vector<Voice> _oneShots;
};

template <>
struct EnumNames<TimeKind> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<TimeKind, const char*> kValues[] = {{TimeKind::Scaled, "Scaled"},
                                                                 {TimeKind::Unscaled, "Unscaled"}};
};

}  // namespace engine
