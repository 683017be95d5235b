#pragma once
#include "framework/attributes/tag.h"

namespace game {

/// Transient effects used as requests, messages and in-progress flags.
class EffectsTag final : public TagKind<EffectsTag> {};
/// Set-up of a scene object that does not change while playing.
class ParametersTag final : public TagKind<ParametersTag> {};
/// Run-time state written while playing.
class VariablesTag final : public TagKind<VariablesTag> {};
/// Numeric characteristics of units, devices and projectiles.
class CharacteristicsTag final : public TagKind<CharacteristicsTag> {};
/// A fighter's equipment slots.
class EquipmentsTag final : public TagKind<EquipmentsTag> {};
/// A unit's character id and look.
class CharactersTag final : public TagKind<CharactersTag> {};

}  // namespace game
