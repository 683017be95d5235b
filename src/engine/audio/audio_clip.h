#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

/// Decoded sound: 16-bit samples, interleaved by channel. Shared by the clip and the sources playing it, so a sound
/// keeps playing when its clip is unloaded mid-way.
struct ClipData {
  ClipData() = default;
  ClipData(const ClipData&) = delete;
  ~ClipData();

  std::vector<int16_t> samples;
  int sampleRate = 44100;  // frames per second
  int channels = 1;
  /// The sound device's copy, made on first play with a device; 0 without one.
  mutable uint32_t buffer = 0;

  int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
  /// Seconds.
  double Length() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0; }
};

/// A sound asset. The catalogue loads the ids under "sounds/" from the WAV files that the synthesiser generates at
/// build time from the recipes of the same name.
class AudioClip final : public Asset {
  DESCRIBED(AudioClip);

 public:
  /// Content ids of this folder are generated sounds.
  static constexpr const char* kFolder = "sounds/";

  /// Reads 16-bit PCM WAV bytes; throws ReadError naming `file` when they are anything else.
  static std::unique_ptr<AudioClip> FromWav(const std::string& bytes, const std::string& file);
  /// A clip over samples made in code (tests, tones).
  static std::unique_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int sampleRate, int channels = 1);

  const std::shared_ptr<const ClipData>& Data() const { return _data; }
  /// Seconds.
  double Length() const { return _data->Length(); }
  int Frequency() const { return _data->sampleRate; }
  int Channels() const { return _data->channels; }
  int64_t Samples() const { return _data->Frames(); }

 private:
  std::shared_ptr<const ClipData> _data = std::make_shared<ClipData>();
};

}  // namespace engine
