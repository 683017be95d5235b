#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "recipe.h"

namespace synth {

/// Renders a recipe to mono samples of exactly length x sample rate, scaled so the loudest one sits at the peak.
std::vector<float> Render(const Recipe& recipe);
/// 16-bit mono PCM WAV bytes.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace synth
