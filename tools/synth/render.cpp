/*
 * Synthesises a recipe into samples and packs them as WAV bytes. Render allocates one silent
 * buffer and calls RenderVoice for each layer, or for each note of each pass, and every voice adds
 * itself to that buffer. The fade and the peak scaling come after all voices are mixed, since both
 * depend on the finished sum. EncodeWav then works on the result alone.
 */
#include "render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

/// Gain of a voice `t` seconds after it began, held for `hold` seconds. Decay and release fall along a squared
/// curve, which sounds less mechanical than a straight line.
float EnvelopeAt(const Envelope& e, double t, double hold) {
  // The level while the voice is held, also asked for at the moment of release so that the release
  // starts from wherever the attack or decay had got to. With attack 0.005, decay 0.1 and sustain
  // 0, at 0.055 s x is 0.5 and the gain 0.25.
  auto held = [&e](double u) -> double {
    if (u < e.attack) return e.attack > 0 ? u / e.attack : 1.0;
    const double d = u - e.attack;
    if (d < e.decay) {
      const double x = 1 - d / e.decay;
      return e.sustain + (1 - e.sustain) * x * x;
    }
    return e.sustain;
  };
  if (t < hold) return static_cast<float>(held(t));
  if (e.release <= 0) return 0;
  const double r = (t - hold) / e.release;
  if (r >= 1) return 0;
  return static_cast<float>(held(hold) * (1 - r) * (1 - r));
}

/// xorshift32: the same noise on every machine for the same seed.
float Noise(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Maps the 32-bit state onto about -1 to 1: a state of 2^31 gives 0.
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// Expects the phase in cycles, from 0 up to but not including 1. The triangle starts at its top:
// phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1. Noise ignores the phase and advances its state
// on each call.
float Oscillator(Wave wave, double phase, float duty, uint32_t& noise) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw:
      return static_cast<float>(2 * phase - 1);
    case Wave::Triangle:
      return static_cast<float>(4 * std::abs(phase - 0.5) - 1);
    case Wave::Noise:
      return Noise(noise);
  }
  return 0;
}

/// One-pole coefficient for a cutoff in Hz.
float Coefficient(float cutoff, int rate) { return static_cast<float>(1 - std::exp(-kTwoPi * cutoff / rate)); }

// Adds one voice to the buffer. Phase, filter and noise state start afresh on each call, so notes
// of a layer don't affect one another and each begins with the same noise.
void RenderVoice(const Layer& layer, double start, double hold, float frequency, const Recipe& recipe,
                 std::vector<float>& out) {
  const int rate = recipe.sampleRate;
  const auto total = static_cast<int64_t>(out.size());
  const auto first = static_cast<int64_t>(std::llround(start * rate));
  const auto count = static_cast<int64_t>(std::ceil((hold + layer.envelope.release) * rate));
  // A coefficient of 1 makes the low-pass copy its input, so no cutoff means no filtering. A 1000
  // Hz cutoff at 44100 Hz gives about 0.133.
  const float lowA = layer.lowPass > 0 ? Coefficient(layer.lowPass, rate) : 1.0f;
  const float highA = layer.highPass > 0 ? Coefficient(layer.highPass, rate) : 0.0f;
  // Xorshift never leaves a state of zero, which would turn the noise into a constant -1.
  uint32_t noise = layer.seed ? layer.seed : 1;
  double phase = 0;
  float low = 0, highLow = 0;
  for (int64_t i = 0; i < count; ++i) {
    int64_t at = first + i;
    if (recipe.loop) {
      // Wraps a tail onto the start: with 44100 samples, position 44600 lands on 500.
      at %= total;
    } else if (at >= total) {
      break;
    }
    const double t = static_cast<double>(i) / rate;
    double f = frequency;
    // With ratio 2 over 0.5 s, the factor at 0.25 s is 2^0.5, about 1.41; min holds it at 2 from
    // 0.5 s on.
    if (layer.sweepTime > 0) f *= std::pow(layer.sweepRatio, std::min(t, double(layer.sweepTime)) / layer.sweepTime);
    if (layer.vibratoRate > 0) f *= std::pow(2.0, layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t) / 12.0);
    float x = Oscillator(layer.wave, phase, layer.duty, noise);
    // Accumulated step by step because f may change with each sample; multiplying the current f by
    // t would make the phase jump during a sweep or vibrato.
    phase += f / rate;
    phase -= std::floor(phase);
    low += lowA * (x - low);
    x = low;
    // High-pass by subtraction: a second low-pass follows the slow part of the signal, which is
    // then taken away.
    if (layer.highPass > 0) {
      highLow += highA * (x - highLow);
      x -= highLow;
    }
    out[at] += layer.gain * EnvelopeAt(layer.envelope, t, hold) * x;
  }
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
  std::vector<float> out(static_cast<size_t>(std::llround(recipe.length * recipe.sampleRate)), 0.0f);
  const double beat = 60.0 / recipe.tempo;
  for (const Layer& layer : recipe.layers) {
    if (layer.notes.empty()) {
      const double hold = layer.duration > 0 ? layer.duration : layer.envelope.attack + layer.envelope.decay;
      RenderVoice(layer, layer.start, hold, layer.frequency, recipe, out);
      continue;
    }
    // Beats become seconds here: at tempo 120, a note at beat 1.5 in the second pass of a 4-beat
    // repeat starts at (1.5 + 4) * 0.5 = 2.75 s.
    for (int pass = 0; pass < layer.repeatTimes; ++pass)
      for (const Note& n : layer.notes)
        RenderVoice(layer, (n.at + pass * layer.repeatEvery) * beat, n.length * beat, n.frequency, recipe, out);
  }
  // A cut that is not a loop ends on a 5 ms fade, so the last sample does not click.
  if (!recipe.loop) {
    // 220 samples at 44100 Hz, or the whole sound if it is shorter.
    const size_t fade = std::min(out.size(), static_cast<size_t>(recipe.sampleRate / 200));
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
  float loudest = 0;
  for (float s : out) loudest = std::max(loudest, std::abs(s));
  // Silence is left as it is, since scaling would divide by zero. A peak of -3 scales the loudest
  // sample to about 0.708.
  if (loudest > 0) {
    const float scale = std::pow(10.0f, recipe.peak / 20.0f) / loudest;
    for (float& s : out) s *= scale;
  }
  return out;
}

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
  std::string bytes;
  auto put32 = [&bytes](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto put16 = [&bytes](uint16_t v) {
    bytes.push_back(static_cast<char>(v & 0xff));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  bytes += "RIFF";
  // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
  put32(36 + dataSize);
  bytes += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<uint32_t>(sampleRate));
  put32(static_cast<uint32_t>(sampleRate * 2));
  put16(2);
  put16(16);
  bytes += "data";
  put32(dataSize);
  for (float s : samples) {
    // A peak above 0 dBFS takes samples past 1, which would not fit in 16 bits.
    const float clamped = std::clamp(s, -1.0f, 1.0f);
    put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
  }
  return bytes;
}

}  // namespace synth
