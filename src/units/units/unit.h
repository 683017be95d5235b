#pragma once
#include <memory>

#include "engine/core/event.h"
#include "framework/attributes/attributable_instance.h"

namespace game {

class UnitData;

/// One fighter: a pooled attributable scene object. It tells its death, takes the attributes of a unit definition
/// and goes back to its pool when it is disabled.
class Unit : public AttributableSceneObjectInstance {
  DESCRIBED(Unit);

 public:
  /// Raised with the unit each time a death effect is added; IsDead still reads false while it runs.
  engine::Event<Unit*> OnDead;

  bool IsDead() const { return _isDead; }
  /// Copies every tag of the definition but StaticsTag and DynamicsTag: into an attribute of exactly the same class
  /// already under that tag, else as a fresh copy. The definition is left unchanged.
  void ApplyDataAttributes(UnitData& unitData);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  void HandleAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);

  bool _isDead = false;
};

}  // namespace game
