#pragma once
#include <memory>

#include "engine/scene/transform.h"
#include "framework/attributes/abstract_attribute.h"
#include "framework/attributes/engine_attributes.h"

namespace game {

/// A transform set while playing. A transform belongs to one scene object, so a copy holds none.
template <typename Self>
class TransformValueKind : public AbstractValueAttribute<Self, engine::Ref<engine::Transform>> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<Self>(); }
};

/// The opponent's body part that this fighter's ragdoll looks and aims at.
class TargetTransformAttribute final : public TransformValueKind<TargetTransformAttribute> {};
/// The fighter's own aim target point.
class LocalTargetTransformAttribute final : public TransformValueKind<LocalTargetTransformAttribute> {};
/// Where projectiles and loot are placed; set in content, copies as a plain empty TransformAttribute.
class SpawnPointAttribute final : public Kind<SpawnPointAttribute, TransformAttribute> {};

}  // namespace game
