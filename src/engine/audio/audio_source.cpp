/*
 * Keeps a clock-driven position for the main clip and each one-shot, and mirrors them onto OpenAL
 * voices. Play and PlayOneShot start voices; Tick advances the positions, loops or ends sounds,
 * and sends volume, pitch and placement to the device through SyncVoice. The position decides when
 * a sound ends, not the device's state. A voice handle of 0 skips the device calls but leaves the
 * timing unchanged.
 */
#include "engine/audio/audio_source.h"

#include <al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/scene/transform.h"

DESCRIBE(engine::AudioSource, engine::Component, EDITOR_FIELD(_clip), EDITOR_FIELD(_volume), EDITOR_FIELD(_pitch),
         EDITOR_FIELD(_loop), EDITOR_FIELD(_mute), EDITOR_FIELD(_playOnAwake), EDITOR_FIELD(_spatialBlend),
         EDITOR_FIELD(_timing), GETTER("IsPlaying", IsPlaying), GETTER("Time", Time));

namespace engine {
namespace {
uint64_t FrameNow() { return Engine::Current().time.FrameCount(); }
}  // namespace

AudioSource::~AudioSource() {
  // Voices are given back through the running engine's AudioDevice, which cannot be reached
  // without an engine.
  if (!Engine::HasCurrent()) return;
  StopVoice(_main);
  for (Voice& v : _oneShots) StopVoice(v);
}

void AudioSource::SetClip(AudioClip* clip) {
  // Compares the sound as well as the clip, so a clip whose data differs from what the source
  // holds is still taken.
  if (clip == _clip.Get() && (!clip || clip->Data() == _clipData)) return;
  Stop();
  _clip = clip;
  _clipData = clip ? clip->Data() : nullptr;
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { _pitch = std::max(pitch, 0.0f); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!_clipData && _clip) _clipData = _clip->Data();  // a clip set in content
  if (!_clipData) return;
  _main.data = _clipData;
  _main.time = 0;
  _main.gain = 1;
  _main.startFrame = FrameNow();
  _playing = true;
  _paused = false;
  StartVoice(_main, _loop);
}

void AudioSource::Stop() {
  StopVoice(_main);
  _main.data.reset();
  _main.time = 0;
  _playing = false;
  _paused = false;
  for (Voice& v : _oneShots) StopVoice(v);
  _oneShots.clear();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  _paused = true;
  SyncVoice(_main, _loop, true);
}

void AudioSource::UnPause() {
  if (!IsPaused()) return;
  _paused = false;
  // Counts as a fresh start, so the position moves on from the next frame, as after Play.
  _main.startFrame = FrameNow();
  SyncVoice(_main, _loop, false);
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
  // Each one-shot gets its own voice, so several can overlap, even of the same clip.
  Voice& v = _oneShots.emplace_back();
  v.data = clip.Data();
  v.gain = std::max(volumeScale, 0.0f);
  v.startFrame = FrameNow();
  StartVoice(v, false);
}

void AudioSource::SetTime(double seconds) {
  if (!_main.data) return;
  // A time past the end is held at the clip's length; the next advance then ends the clip or wraps
  // it.
  _main.time = std::clamp(seconds, 0.0, _main.data->Length());
  if (_main.handle) alSourcef(_main.handle, AL_SEC_OFFSET, static_cast<float>(_main.time));
}

void AudioSource::Enable() {
  if (_playOnAwake && (_clip || _clipData)) Play();
}

void AudioSource::Disable() { Stop(); }

// The pitch is part of the step: a frame of 0.02 s at pitch 1.5 covers 0.03 s of the clip.
double AudioSource::Step() const {
  const engine::Time& clock = Engine::Current().time;
  const double dt = _timing == TimeKind::Scaled ? clock.DeltaTime() : clock.UnscaledDeltaTime();
  return dt * _pitch;
}

void AudioSource::Tick() {
  const double step = Step();
  const uint64_t frame = FrameNow();
  if (_playing && !_paused && frame > _main.startFrame) {
    _main.time += step;
    const double length = _main.data->Length();
    if (_main.time >= length) {
      if (_loop && length > 0) {
        // Keeps the overshoot: a 2 s clip at 2.03 s goes on from 0.03 s. An empty clip takes the
        // other branch even when looping, since fmod by 0 gives no number.
        _main.time = std::fmod(_main.time, length);
      } else {
        StopVoice(_main);
        // Unlike Stop, a natural end keeps the data and leaves the one-shots playing.
        _main.time = 0;
        _playing = false;
      }
    }
  }
  if (_playing) SyncVoice(_main, _loop, _paused);
  for (auto it = _oneShots.begin(); it != _oneShots.end();) {
    if (frame > it->startFrame) it->time += step;
    if (it->time >= it->data->Length()) {
      StopVoice(*it);
      it = _oneShots.erase(it);
    } else {
      SyncVoice(*it, false, false);
      ++it;
    }
  }
}

void AudioSource::StartVoice(Voice& voice, bool loop) {
  AudioDevice& device = AudioDevice::Current();
  if (!voice.handle) voice.handle = device.CreateVoice();
  if (!voice.handle) return;
  // A voice may be reused by a restart, and OpenAL rejects a new buffer on a source that is
  // playing or paused.
  alSourceStop(voice.handle);
  alSourcei(voice.handle, AL_BUFFER, static_cast<ALint>(device.BufferOf(*voice.data)));
  alSourcef(voice.handle, AL_SEC_OFFSET, static_cast<float>(voice.time));
  // Sets gain, placement and pitch before the first sample is heard. The voice is stopped here, so
  // this call does not start it.
  SyncVoice(voice, loop, false);
  alSourcePlay(voice.handle);
}

void AudioSource::SyncVoice(const Voice& voice, bool loop, bool paused) const {
  if (!voice.handle) return;
  // The device must run at the same speed as Step: at time scale 0.5 and pitch 1 both go at half
  // rate. Unscaled sources ignore the time scale.
  const float scale = _timing == TimeKind::Scaled ? Engine::Current().time.TimeScale() : 1.0f;
  const float rate = _pitch * scale;
  alSourcef(voice.handle, AL_GAIN, _mute ? 0.0f : _volume * voice.gain);
  alSourcei(voice.handle, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  // Below the halfway blend the sound is heard as is; above it, from where the source stands.
  const bool placed = _spatialBlend >= 0.5f;
  // A relative position of zero puts the sound at the listener itself, wherever the source stands.
  alSourcei(voice.handle, AL_SOURCE_RELATIVE, placed ? AL_FALSE : AL_TRUE);
  const glm::vec3 p = placed ? GetTransform().Position() : glm::vec3(0);
  alSource3f(voice.handle, AL_POSITION, p.x, p.y, -p.z);  // mirrored as the listener is
  ALint state = 0;
  alGetSourcei(voice.handle, AL_SOURCE_STATE, &state);
  // A rate of 0 pauses the voice, as OpenAL takes only positive pitches; the position stands still
  // too, because the step is 0.
  if (paused || rate <= 0) {
    if (state == AL_PLAYING) alSourcePause(voice.handle);
    return;
  }
  alSourcef(voice.handle, AL_PITCH, rate);
  // Resumes only a paused voice. One that has run out on the device before the position reached
  // the end stays silent instead of starting over.
  if (state == AL_PAUSED) alSourcePlay(voice.handle);
}

void AudioSource::StopVoice(Voice& voice) const {
  if (!voice.handle) return;
  AudioDevice::Current().DestroyVoice(voice.handle);
  voice.handle = 0;
}

}  // namespace engine
