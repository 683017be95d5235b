#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/attributes/abstract_attribute.h"
#include "framework/attributes/attribute.h"

namespace game {

/// A colour. Changed only through SetInstance, which ignores a colour nearer than 1e-10 in squared distance.
class ColorAttribute : public Kind<ColorAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<engine::Color> OnValueChanged;

  const engine::Color& Value() const { return _value; }
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  engine::Color _value;
};

/// A position, direction or offset. Set in content, never saved.
class Vector3Attribute : public Kind<Vector3Attribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<glm::vec3> OnValueChanged;

  const glm::vec3& Value() const { return _value; }
  /// Always stores and announces.
  virtual void SetValue(glm::vec3 value);
  void SetInstance(const IAttribute* attribute) override;
  /// Adds the other's vector to this one, component by component.
  void UpdateInstance(const IAttribute* attribute);
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  glm::vec3 _value{0, 0, 0};
};

/// A scene object or template. Set in content, never saved.
class SceneObjectAttribute : public Kind<SceneObjectAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<engine::Ref<engine::SceneObject>> OnValueChanged;

  const engine::Ref<engine::SceneObject>& Value() const { return _value; }
  /// Takes the other's object when the two differ as engine objects (a destroyed object counts as none).
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  engine::Ref<engine::SceneObject> _value;
};

/// A material, such as the look of a worn item. Set in content, never saved.
class MaterialAttribute : public Kind<MaterialAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<engine::Ref<engine::Material>> OnValueChanged;

  const engine::Ref<engine::Material>& Value() const { return _value; }
  /// Takes the other's material when the two differ as engine objects.
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  engine::Ref<engine::Material> _value;
};

/// A material for a floor, such as a customization option's.
class FloorMaterialAttribute final : public Kind<FloorMaterialAttribute, MaterialAttribute> {};

/// A material for a wall, such as a customization option's.
class WallMaterialAttribute final : public Kind<WallMaterialAttribute, MaterialAttribute> {};

/// A mesh asset, such as the shape of a worn item or of a character. Set in content, never saved.
class MeshAttribute : public Kind<MeshAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<engine::Ref<engine::MeshAsset>> OnValueChanged;

  const engine::Ref<engine::MeshAsset>& Value() const { return _value; }
  /// Takes the other's mesh when the two differ as engine objects.
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  engine::Ref<engine::MeshAsset> _value;
};

/// A sprite, such as an item's icon: the sprite's content id (the canvas draws sprites by id). The empty id is no
/// sprite. Set in content, never saved.
class SpriteAttribute : public Kind<SpriteAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<std::string> OnValueChanged;

  const std::string& Value() const { return _value; }
  /// Always stores, and raises OnValueChanged only.
  virtual void SetValue(std::string sprite);
  /// Takes the other's sprite when the two differ, and raises both events.
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 protected:
  void StoreValue(std::string sprite) { _value = std::move(sprite); }

 private:
  std::string _value;
};

/// A mesh filter of the object that carries the attribute. Only content sets it; a copy is empty.
class MeshFilterAttribute : public Kind<MeshFilterAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<engine::Ref<engine::MeshFilter>> OnValueChanged;

  const engine::Ref<engine::MeshFilter>& Value() const { return _value; }
  void SetInstance(const IAttribute*) override {}
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<MeshFilterAttribute>(); }

 private:
  engine::Ref<engine::MeshFilter> _value;
};

/// A renderer of the object that carries the attribute. Only content sets it; a copy is empty.
class RendererAttribute : public Kind<RendererAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<engine::Ref<engine::MeshRenderer>> OnValueChanged;

  const engine::Ref<engine::MeshRenderer>& Value() const { return _value; }
  void SetInstance(const IAttribute*) override {}
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<RendererAttribute>(); }

 private:
  engine::Ref<engine::MeshRenderer> _value;
};

/// A renderer whose mesh is swapped as a whole, such as a character's body. Our renderers draw the mesh filter of
/// their object, so the renderer must have one beside it. A copy is an empty RendererAttribute.
class SkinnedMeshRendererAttribute final : public Kind<SkinnedMeshRendererAttribute, RendererAttribute> {};

/// The transform of a scene object that carries the attribute. Only content sets it; a copy is empty.
class TransformAttribute : public Kind<TransformAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<engine::Ref<engine::Transform>> OnValueChanged;

  const engine::Ref<engine::Transform>& Value() const { return _value; }
  void SetInstance(const IAttribute*) override {}
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<TransformAttribute>(); }

 private:
  engine::Ref<engine::Transform> _value;
};

/// A collider of the object that carries the attribute, such as a weapon's. A copy shares the collider.
class ColliderAttribute final : public AbstractValueAttribute<ColliderAttribute, engine::Ref<engine::Collider>> {};

/// A rigid body of the object that carries the attribute, such as a weapon's. A copy shares the body.
class RigidbodyAttribute final : public AbstractValueAttribute<RigidbodyAttribute, engine::Ref<engine::Rigidbody>> {};

}  // namespace game
