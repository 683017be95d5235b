/*
 * Carries one pointer event from the input manager to its receivers. The types are written with
 * game:: because methods of the same names hide them inside the class.
 */
#include "framework/input/input_data.h"

#include <string_view>

#include "framework/input/interactable.h"

namespace game {

InputData::InputData(const game::Pointer& pointer, game::Touch* touch, game::Interactable* interactable)
    : _pointer(pointer), _touch(touch), _interactable(interactable) {}

game::Interactable* InputData::Interactable() const { return _interactable.Get(); }

// Equal objects need equal hashes, and all instances compare equal.
size_t InputData::Hash() const { return std::hash<std::string_view>{}("InputData"); }

}  // namespace game

DESCRIBE(game::InputData, game::IData, NAMESPACE("Implementations.Input"));
