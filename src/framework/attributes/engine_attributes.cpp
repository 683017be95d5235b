/*
 * Gives attributes that hold engine values (colours, vectors, object and asset references, sprite
 * ids) their assignment, copying and registration. SetInstance here casts the source and does
 * nothing for null or another kind; a value it takes is stored first and announced after, so
 * listeners read the new one. CopyInstance builds a default attribute and feeds it the original
 * through SetInstance, so the copy starts without the original's listeners. The kinds differ in
 * whether an equal value is announced.
 */
#include "framework/attributes/engine_attributes.h"

namespace game {

namespace {
// Colours nearer than this squared distance count as the same colour.
constexpr float kSameColor = 1e-10f;
}  // namespace

void ColorAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const ColorAttribute*>(attribute);
  if (!other) return;
  const engine::Color& c = other->_value;
  const float dr = c.r - _value.r, dg = c.g - _value.g, db = c.b - _value.b, da = c.a - _value.a;
  // The comparison is with the held colour, not with the last one offered, so tiny steps add up
  // until they are taken. A difference of 0.000005 in one channel gives 2.5e-11 and is ignored;
  // 0.001 gives 1e-6 and is stored.
  if (dr * dr + dg * dg + db * db + da * da < kSameColor) return;
  _value = c;
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

std::shared_ptr<IAttribute> ColorAttribute::CopyInstance() const {
  auto copy = std::make_shared<ColorAttribute>();
  copy->SetInstance(this);
  return copy;
}

void Vector3Attribute::SetValue(glm::vec3 value) {
  _value = value;
  TriggerChanges();
  OnValueChanged.Raise(value);
}

void Vector3Attribute::SetInstance(const IAttribute* attribute) {
  if (auto* other = dynamic_cast<const Vector3Attribute*>(attribute)) SetValue(other->_value);
}

void Vector3Attribute::UpdateInstance(const IAttribute* attribute) {
  // The sum goes to the virtual SetValue, which here compares nothing, so a zero offset is
  // announced too. (1, 2, 3) updated with (0.5, 0, -1) becomes (1.5, 2, 2).
  if (auto* other = dynamic_cast<const Vector3Attribute*>(attribute)) SetValue(_value + other->_value);
}

std::shared_ptr<IAttribute> Vector3Attribute::CopyInstance() const {
  auto copy = std::make_shared<Vector3Attribute>();
  copy->SetInstance(this);
  return copy;
}

void SceneObjectAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const SceneObjectAttribute*>(attribute);
  if (!other || other->_value == _value) return;
  _value = other->_value;
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

std::shared_ptr<IAttribute> SceneObjectAttribute::CopyInstance() const {
  auto copy = std::make_shared<SceneObjectAttribute>();
  copy->SetInstance(this);
  return copy;
}

void MaterialAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const MaterialAttribute*>(attribute);
  // The cast also accepts floor and wall materials, so one kind can take the other's material.
  // What Get returns is compared, not the Ref objects themselves.
  if (!other || other->_value.Get() == _value.Get()) return;
  _value = other->_value;
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

// FloorMaterialAttribute and WallMaterialAttribute inherit this, so their copies are plain
// MaterialAttributes.
std::shared_ptr<IAttribute> MaterialAttribute::CopyInstance() const {
  auto copy = std::make_shared<MaterialAttribute>();
  copy->SetInstance(this);
  return copy;
}

void MeshAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const MeshAttribute*>(attribute);
  if (!other || other->_value.Get() == _value.Get()) return;
  _value = other->_value;
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

std::shared_ptr<IAttribute> MeshAttribute::CopyInstance() const {
  auto copy = std::make_shared<MeshAttribute>();
  copy->SetInstance(this);
  return copy;
}

void SpriteAttribute::SetValue(std::string sprite) {
  _value = sprite;
  // The field received its own copy above, so the argument can be moved into the event without
  // emptying the held id.
  OnValueChanged.Raise(std::move(sprite));
}

void SpriteAttribute::SetInstance(const IAttribute* attribute) {
  auto* other = dynamic_cast<const SpriteAttribute*>(attribute);
  if (!other || other->_value == _value) return;
  // Written directly, since SetValue would not raise OnChanged; an override of SetValue is
  // therefore not called from here.
  _value = other->_value;
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

std::shared_ptr<IAttribute> SpriteAttribute::CopyInstance() const {
  auto copy = std::make_shared<SpriteAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game

DESCRIBE(game::ColorAttribute, game::IAttribute, FIELD(_value), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::Vector3Attribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::SceneObjectAttribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::MaterialAttribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Fundamentals"));
// No field is listed because _value is private to MaterialAttribute and described there.
DESCRIBE(game::FloorMaterialAttribute, game::MaterialAttribute, SAVABLE("Implementations.Customizations"));
DESCRIBE(game::WallMaterialAttribute, game::MaterialAttribute, SAVABLE("Implementations.Customizations"));
DESCRIBE(game::MeshAttribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::SpriteAttribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::MeshFilterAttribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::RendererAttribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::SkinnedMeshRendererAttribute, game::RendererAttribute, SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::TransformAttribute, game::IAttribute, EDITOR_FIELD(_value), SAVABLE("Implementations.Fundamentals"));

// The class body is empty, so the fields come from the ValueFields helper instead of a named
// member.
DESCRIBE(game::ColliderAttribute, game::IAttribute, game::ValueFields<Self>(), SAVABLE("Implementations.Fundamentals"));
DESCRIBE(game::RigidbodyAttribute, game::IAttribute, game::ValueFields<Self>(),
         SAVABLE("Implementations.Fundamentals"));
