#pragma once
#include <cstdint>

namespace engine {

struct ClipData;

/// The running engine's sound output. The device opens on first use; a machine without one plays nothing, and
/// sources keep their time by the engine's clock all the same.
class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

  /// The running engine's output.
  static AudioDevice& Current();

  /// True when sound can be heard; opens the device on the first call.
  bool Available();
  /// Gain over every source, from 0 to 1.
  float MasterVolume() const { return _masterVolume; }
  void SetMasterVolume(float volume);

  /// A device voice; 0 without a device.
  uint32_t CreateVoice();
  void DestroyVoice(uint32_t voice);
  /// The device's copy of decoded samples, made once per clip; 0 without a device.
  uint32_t BufferOf(const ClipData& data);
  /// Frees a device copy if the device is still open.
  static void ReleaseBuffer(uint32_t buffer);

 private:
  void* _device = nullptr;   // the sound card
  void* _context = nullptr;  // its mixing context
  bool _opened = false;      // an attempt was made
  float _masterVolume = 1;
};

}  // namespace engine
