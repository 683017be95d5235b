/*
 * Turns WAV bytes or raw samples into clips whose sound sits in a shared block. Both factories
 * fill a new ClipData while it is still writable, then give it to the clip as const, so the
 * sources that share it read finished data. The last holder to let go also frees the device copy.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include "engine/audio/audio_device.h"
#include "engine/core/serialization.h"

DESCRIBE(engine::AudioClip, engine::Asset);

namespace engine {
namespace {

// Works from the highest byte down, so the bytes 44 AC 00 00 (hex) give 44100 on any host. The
// cast keeps bytes above 127 from turning negative. Callers check the bounds first.
uint32_t Read32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}
uint16_t Read16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

}  // namespace

ClipData::~ClipData() { AudioDevice::ReleaseBuffer(buffer); }

std::unique_ptr<AudioClip> AudioClip::FromWav(const std::string& bytes, const std::string& file) {
  // Throws, so the code after a failed check does not run.
  auto fail = [&file](const char* why) { throw ReadError(fmt::format("{}: {}", file, why)); };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) fail("not a WAV file");
  auto data = std::make_shared<ClipData>();
  bool haveFormat = false;
  bool haveSamples = false;
  // Chunks: an id, a little-endian size, the body padded to an even length.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = Read32(bytes, at + 4);
    const size_t body = at + 8;
    if (body + size > bytes.size()) fail("a chunk runs past the end of the file");
    if (id == "fmt ") {
      if (size < 16) fail("the format chunk is too short");
      if (Read16(bytes, body) != 1 || Read16(bytes, body + 14) != 16) fail("only 16-bit PCM is read");
      data->channels = Read16(bytes, body + 2);
      data->sampleRate = static_cast<int>(Read32(bytes, body + 4));
      if (data->channels < 1 || data->channels > 2 || data->sampleRate <= 0) fail("unsupported channels or rate");
      haveFormat = true;
    } else if (id == "data") {
      // An odd last byte is dropped: a size of 5 gives 2 samples.
      data->samples.resize(size / 2);
      std::memcpy(data->samples.data(), bytes.data() + body, data->samples.size() * 2);  // little-endian hosts
      haveSamples = true;
    }
    // Chunks with other ids are stepped over here too; a body of 5 bytes moves on by 6.
    at = body + size + (size & 1);
  }
  // Checked only after the loop, so the two chunks may come in either order.
  if (!haveFormat || !haveSamples) fail("the format or the samples are missing");
  auto clip = std::make_unique<AudioClip>();
  clip->_data = std::move(data);
  return clip;
}

// The rate and channel count are stored as given; Length is 0 when either is not positive.
std::unique_ptr<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int sampleRate, int channels) {
  auto data = std::make_shared<ClipData>();
  data->samples = std::move(samples);
  data->sampleRate = sampleRate;
  data->channels = channels;
  auto clip = std::make_unique<AudioClip>();
  clip->_data = std::move(data);
  return clip;
}

}  // namespace engine
