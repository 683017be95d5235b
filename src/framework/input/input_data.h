#pragma once
#include "engine/core/object.h"
#include "framework/attributes/attributable.h"
#include "framework/input/pointer.h"

namespace game {

class Interactable;
class Touch;

/// One pointer event: the reported value, the pointer's shared touch record and the interactable concerned (or
/// none). Like attributes, every InputData equals every other one.
class InputData final : public IData {
  DESCRIBED(InputData);

 public:
  InputData() = default;
  InputData(const game::Pointer& pointer, game::Touch* touch, game::Interactable* interactable);

  const game::Pointer& Pointer() const { return _pointer; }
  game::Touch* Touch() const { return _touch; }
  game::Interactable* Interactable() const;

  bool operator==(const InputData&) const { return true; }
  size_t Hash() const;

 private:
  game::Pointer _pointer;
  game::Touch* _touch = nullptr;  // owned by the input manager for the whole run
  engine::Ref<game::Interactable> _interactable;
};

}  // namespace game
