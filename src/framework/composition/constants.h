#pragma once
#include "engine/core/serialization.h"

namespace game {

/// Texts shared across features: save keys and registry ids.
struct Constants {
  /// Save key of the list of unlocked weapons.
  static constexpr const char* UnlockedWeapons = "UnlockedWeapons";
  /// Save key of the levels at which the stronger bot was already used.
  static constexpr const char* AlreadySmurfLevels = "SmurfManager";
  /// Save key of the count of matches since the last stronger bot (decimal text).
  static constexpr const char* GamesSinceLastSmurf = "GamesSinceLastSmurf";
  /// How managers that write their keys at once name types in the text: on every object and collection.
  static constexpr engine::WriteContext::TypeNames JsonSettings = engine::WriteContext::TypeNames::All;
  /// Registry id of the gallery image picker.
  static constexpr const char* ImagePicker = "Image Picker";
};

}  // namespace game
