#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// Attack, decay and release in seconds; sustain is a level from 0 to 1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0;
  float release = 0.05f;
};

/// One note of a layer: when it starts and how long it is held, in beats, and its pitch in Hz.
struct Note {
  double at = 0;
  double length = 1;
  float frequency = 440;
};

/// One voice: an oscillator through an envelope and two one-pole filters, played once or as a sequence of notes.
struct Layer {
  Wave wave = Wave::Sine;
  float frequency = 440;   // Hz, for a layer without notes
  float duty = 0.5f;       // high fraction of a square wave
  float sweepRatio = 1;    // the pitch glides exponentially to frequency x ratio...
  float sweepTime = 0;     // ...over this many seconds, then holds
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones
  Envelope envelope;
  float start = 0;     // seconds, for a layer without notes
  float duration = 0;  // seconds held before the release; 0: attack plus decay
  float gain = 1;
  float lowPass = 0;   // cutoff in Hz; 0: none
  float highPass = 0;  // cutoff in Hz; 0: none
  uint32_t seed = 1;   // of the noise
  std::vector<Note> notes;
  int repeatTimes = 1;     // the notes play this many times...
  double repeatEvery = 0;  // ...this many beats apart
};

/// A whole sound: its length, its level and its layers. A looping sound folds the tails that run past its end back
/// onto its start, so the loop joins without a click.
struct Recipe {
  int sampleRate = 44100;
  double length = 1;   // seconds
  double tempo = 120;  // beats per minute, for notes
  float peak = -3;     // dBFS that the loudest sample is scaled to
  bool loop = false;
  std::vector<Layer> layers;
};

/// Reads a recipe; throws std::runtime_error naming the problem.
Recipe ReadRecipe(const nlohmann::json& j);
/// A note name such as "A4", "F#3" or "Bb2" as a frequency in Hz (A4 = 440); throws for a bad name.
float NoteFrequency(const std::string& name);

}  // namespace synth
