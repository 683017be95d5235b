#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "framework/attributes/attribute.h"

namespace game {

class Device;

/// The device a unit holds, or none.
class DeviceAttribute final : public Kind<DeviceAttribute, IAttribute> {
 public:
  engine::Event<engine::Ref<Device>> OnValueChanged;

  const engine::Ref<Device>& Value() const { return _value; }
  /// Ignores the device already held (a destroyed device counts as none).
  void SetValue(engine::Ref<Device> device);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  engine::Ref<Device> _value;
};

/// The item ids of a unit's active skills. Each attribute owns its list: a copy takes the ids, never the list, so a
/// unit's additions leave its definition alone.
class ActiveSkillsAttribute final : public Kind<ActiveSkillsAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<std::string> OnValueAdded;
  engine::Event<std::string> OnValueRemoved;

  const std::vector<std::string>& Value() const { return _value; }
  /// Appends an id that is not listed yet.
  void Add(const std::string& id);
  /// Removes the first occurrence of a listed id.
  void Remove(const std::string& id);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  std::vector<std::string> _value;
};

/// Turn offset of a moving unit, Euler angles in degrees.
class RotationOffsetAttribute final : public Kind<RotationOffsetAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  const glm::vec3& Value() const { return _value; }
  const glm::vec3& GetValue() const { return _value; }
  /// Always stores and raises OnChanged.
  void SetValue(glm::vec3 value);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  glm::vec3 _value{0, 0, 0};
};

}  // namespace game
