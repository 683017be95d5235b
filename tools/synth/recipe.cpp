/*
 * Turns a sound's JSON description into a Recipe and throws on bad input, so nothing is rendered
 * from a faulty one. ReadRecipe checks the top-level object, then passes each entry of its layer
 * list to ReadLayer, which resolves wave and note names into the values the renderer works with.
 * Each object goes through CheckKeys before its values are read, and an absent optional key leaves
 * the struct's default in force.
 */
#include "recipe.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace synth {
namespace {

using Json = nlohmann::json;

// Leaves the value untouched when the key is absent, so the default from the struct stands; a
// value of an incompatible JSON type throws from the library's get.
template <typename T>
void Take(const Json& j, const char* key, T& value) {
  if (j.contains(key)) value = j.at(key).get<T>();
}

/// Only known keys, so a misspelt one is an error rather than a silent default.
void CheckKeys(const Json& j, std::initializer_list<const char*> keys, const char* what) {
  if (!j.is_object()) throw std::runtime_error(std::string(what) + ": expected an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) throw std::runtime_error(std::string(what) + " has no \"" + it.key() + "\"");
  }
}

Wave ReadWave(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "noise") return Wave::Noise;
  throw std::runtime_error("unknown wave \"" + name + "\"");
}

Layer ReadLayer(const Json& j) {
  CheckKeys(j,
            {"wave", "frequency", "note", "duty", "sweep", "vibrato", "envelope", "start", "duration", "gain",
             "lowPass", "highPass", "seed", "notes", "repeat"},
            "a layer");
  Layer l;
  l.wave = ReadWave(j.value("wave", std::string("sine")));
  Take(j, "frequency", l.frequency);
  // Read after the frequency, so a note name wins when a layer gives both.
  if (j.contains("note")) l.frequency = NoteFrequency(j.at("note").get<std::string>());
  Take(j, "duty", l.duty);
  if (j.contains("sweep")) {
    const Json& s = j.at("sweep");
    CheckKeys(s, {"ratio", "time"}, "a sweep");
    Take(s, "ratio", l.sweepRatio);
    Take(s, "time", l.sweepTime);
    // The renderer raises the ratio to a fractional power, which has no real result for a negative
    // base, and zero would stop the oscillator.
    if (l.sweepRatio <= 0) throw std::runtime_error("a sweep's ratio must be positive");
  }
  if (j.contains("vibrato")) {
    const Json& v = j.at("vibrato");
    CheckKeys(v, {"rate", "depth"}, "a vibrato");
    Take(v, "rate", l.vibratoRate);
    Take(v, "depth", l.vibratoDepth);
  }
  if (j.contains("envelope")) {
    const Json& e = j.at("envelope");
    CheckKeys(e, {"attack", "decay", "sustain", "release"}, "an envelope");
    Take(e, "attack", l.envelope.attack);
    Take(e, "decay", l.envelope.decay);
    Take(e, "sustain", l.envelope.sustain);
    Take(e, "release", l.envelope.release);
  }
  Take(j, "start", l.start);
  Take(j, "duration", l.duration);
  Take(j, "gain", l.gain);
  Take(j, "lowPass", l.lowPass);
  Take(j, "highPass", l.highPass);
  Take(j, "seed", l.seed);
  if (j.contains("notes")) {
    // Each note is [at, name, length] in beats; a name "-" is a rest, useful to keep a row of notes readable.
    for (const Json& n : j.at("notes")) {
      if (!n.is_array() || n.size() != 3) throw std::runtime_error("a note is [at, name, length]");
      const std::string name = n[1].get<std::string>();
      // Skipped before NoteFrequency, which rejects a one-character name.
      if (name == "-") continue;
      // The order changes here: the JSON puts the length last, while Note holds it before the
      // frequency.
      l.notes.push_back({n[0].get<double>(), n[2].get<double>(), NoteFrequency(name)});
    }
  }
  if (j.contains("repeat")) {
    const Json& r = j.at("repeat");
    CheckKeys(r, {"times", "every"}, "a repeat");
    Take(r, "times", l.repeatTimes);
    Take(r, "every", l.repeatEvery);
    if (l.repeatTimes < 1) throw std::runtime_error("a repeat plays at least once");
  }
  return l;
}

}  // namespace

// Works through the MIDI number, where A4 is 69 and 12 steps double the frequency. "Bb2" gives 11
// - 1 = 10 semitones, then (2 + 1) * 12 + 10 = 46, so 440 * 2^(-23/12), about 116.5 Hz.
float NoteFrequency(const std::string& name) {
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) throw std::runtime_error("bad note \"" + name + "\"");
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') throw std::runtime_error("bad note \"" + name + "\"");
  // An accidental may push this outside 0 to 11, which the sum below absorbs: "Cb4" becomes -1 and
  // lands on 59, the same as "B3".
  int semitone = kSemitones[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  // Catches a name such as "F#", where the accidental has used up the last character and no octave
  // remains.
  if (i >= name.size()) throw std::runtime_error("bad note \"" + name + "\"");
  const int octave = std::stoi(name.substr(i));
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

Recipe ReadRecipe(const Json& j) {
  CheckKeys(j, {"sampleRate", "length", "tempo", "peak", "loop", "layers"}, "a recipe");
  Recipe r;
  Take(j, "sampleRate", r.sampleRate);
  Take(j, "length", r.length);
  Take(j, "tempo", r.tempo);
  Take(j, "peak", r.peak);
  Take(j, "loop", r.loop);
  // Together with the length limit below, this caps the output at 96000 * 120 = 11,520,000
  // samples.
  if (r.sampleRate < 8000 || r.sampleRate > 96000) throw std::runtime_error("sample rate out of range");
  if (r.length <= 0 || r.length > 120) throw std::runtime_error("length must be between 0 and 120 seconds");
  if (r.tempo <= 0) throw std::runtime_error("tempo must be positive");
  if (!j.contains("layers") || !j.at("layers").is_array() || j.at("layers").empty())
    throw std::runtime_error("a recipe needs a list of layers");
  for (const Json& l : j.at("layers")) r.layers.push_back(ReadLayer(l));
  return r;
}

}  // namespace synth
