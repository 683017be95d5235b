#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/attributes/attribute_handler.h"

namespace game {

class DataManager;
class IAttributable;
class InputAxisAttribute;
class Joystick;
class MoveDirectionAttribute;

/// Knows whether the joystick is pressed and writes its vertical drag of the frame into the player's input axis.
class InputAxisController final : public engine::Component {
  DESCRIBED(InputAxisController);

 public:
  void Construct(DataManager& dataManager) { _dataManager = &dataManager; }
  bool TouchActive() const { return _touchActive; }

 private:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void Tick() override;
  void HandleIsActive() { _touchActive = true; }
  void HandleIsNotActive() { _touchActive = false; }

  engine::Ref<IAttributable> _attributable;
  DataManager* _dataManager = nullptr;
  engine::Ref<Joystick> _joystick;
  std::shared_ptr<InputAxisAttribute> _inputAxisAttribute;
  bool _touchActive = false;
};

/// Copies the unit's input axis into its move direction, for the locomotion.
class InputAxisAttributeHandler final : public AttributeHandler {
  DESCRIBED(InputAxisAttributeHandler);

 private:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void HandleInputChanges(glm::vec3 value);

  std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
  std::shared_ptr<InputAxisAttribute> _inptAxisAttribute;
};

}  // namespace game
