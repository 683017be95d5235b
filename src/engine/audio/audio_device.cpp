/*
 * Opens the OpenAL device lazily and hands out voices and buffers as plain numbers, with 0 for
 * none. Making a voice or a buffer goes through Available, which may open the device; the freeing
 * calls only look for an open context and do nothing without one.
 */
#include "engine/audio/audio_device.h"

#include <al.h>
#include <alc.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

AudioDevice& AudioDevice::Current() { return Engine::Current().Local<AudioDevice>(); }

AudioDevice::~AudioDevice() {
  if (!_context) return;
  // The order matters: a context has to be let go before it is destroyed, and destroyed before its
  // device closes.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(_context));
  alcCloseDevice(static_cast<ALCdevice*>(_device));
}

bool AudioDevice::Available() {
  if (_opened) return _context != nullptr;
  // Set before the attempt, so a failure is remembered too: the device is tried once and the
  // message logged once.
  _opened = true;
  auto* device = alcOpenDevice(nullptr);
  if (!device) {
    Log::Info("No sound device: the game plays silently");
    return false;
  }
  auto* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    Log::Warning("The sound device cannot mix: the game plays silently");
    return false;
  }
  _device = device;
  _context = context;
  // Applies a volume that was set before the device opened.
  alListenerf(AL_GAIN, _masterVolume);
  return true;
}

void AudioDevice::SetMasterVolume(float volume) {
  _masterVolume = std::clamp(volume, 0.0f, 1.0f);
  if (_context) alListenerf(AL_GAIN, _masterVolume);
}

uint32_t AudioDevice::CreateVoice() {
  if (!Available()) return 0;
  ALuint voice = 0;
  alGenSources(1, &voice);
  return alGetError() == AL_NO_ERROR ? voice : 0;
}

void AudioDevice::DestroyVoice(uint32_t voice) {
  if (!voice || !_context) return;
  ALuint v = voice;
  alSourceStop(v);
  // Detaches the buffer, because OpenAL refuses to delete a buffer that a source still holds.
  alSourcei(v, AL_BUFFER, 0);
  alDeleteSources(1, &v);
}

uint32_t AudioDevice::BufferOf(const ClipData& data) {
  if (data.buffer || !Available()) return data.buffer;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, data.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.samples.data(),
               static_cast<ALsizei>(data.samples.size() * sizeof(int16_t)), data.sampleRate);
  // After a failure the clip's buffer stays 0, so the next play tries the upload again.
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  data.buffer = buffer;
  return buffer;
}

void AudioDevice::ReleaseBuffer(uint32_t buffer) {
  // ClipData's destructor can run after the device has closed; no context is current then, and the
  // buffer is left alone.
  if (!buffer || !alcGetCurrentContext()) return;
  ALuint b = buffer;
  alDeleteBuffers(1, &b);
}

}  // namespace engine
