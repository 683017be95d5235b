#pragma once
#include <memory>

#include "framework/attributes/engine_attributes.h"

namespace game {

/// A vector kind: a Vector3Attribute of its own class that copies as itself.
template <typename Self>
class VectorKind : public Kind<Self, Vector3Attribute> {
 public:
  std::shared_ptr<IAttribute> CopyInstance() const override {
    auto copy = std::make_shared<Self>();
    copy->SetInstance(this);
    return copy;
  }
};

/// World point of a hit, on an attack record.
class HitPositionAttribute final : public VectorKind<HitPositionAttribute> {};
/// Movement or flight direction; its length carries speed where the writer sets a velocity.
class MoveDirectionAttribute final : public VectorKind<MoveDirectionAttribute> {};
/// Destination of a unit, or a projectile's current point.
class MovePositionAttribute final : public VectorKind<MovePositionAttribute> {};
/// Launch point of a projectile.
class StartPositionAttribute final : public VectorKind<StartPositionAttribute> {};
/// Target point of a projectile.
class EndPositionAttribute final : public VectorKind<EndPositionAttribute> {};
/// The player's joystick axis, (0, vertical drag delta, 0); it copies as a plain Vector3Attribute.
class InputAxisAttribute final : public Kind<InputAxisAttribute, Vector3Attribute> {};

}  // namespace game
