#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/label.h"
#include "framework/attributes/attribute_handler.h"
#include "framework/attributes/engine_attributes.h"
#include "framework/attributes/text_attributes.h"

// Handlers that write an attribute's value into an engine component. Each finds its attributes under a tag when
// enabled, keeps them for its life (a lookup that found nothing is tried again at the next enable) and follows only
// the value changes; attributes added later are not picked up until it is enabled again.

namespace game {

/// Shows a text attribute in a label: the current text at each enable, then every new one.
class StringAttributeHandler : public AttributeHandler {
  DESCRIBED(StringAttributeHandler);

 protected:
  void Enable() override;
  void Disable() override;
  virtual void OnStringAttributeChanged(std::optional<std::string> value);

  template <std::derived_from<StringAttribute> T>
  void Initialize() {
    if (!_stringAttribute) _stringAttribute = Target().GetAttribute<ITag, T>(_tag, nullptr);
    if (!_stringAttribute) return;
    if (engine::Label* text = _text.Get()) text->SetText(_stringAttribute->Value().value_or(""));
    _stringAttribute->OnValueChanged.Subscribe(this, &StringAttributeHandler::OnStringAttributeChanged);
  }

 private:
  engine::Ref<engine::Label> _text;
  std::shared_ptr<ITag> _tag;
  std::shared_ptr<StringAttribute> _stringAttribute;
};

/// Puts a material attribute's new materials on a renderer held by a renderer attribute. The material held at
/// enabling is not applied: only changes are.
class MaterialAttributeHandler : public AttributeHandler {
  DESCRIBED(MaterialAttributeHandler);

 protected:
  void Enable() override;
  void Disable() override;

  template <std::derived_from<RendererAttribute> R, std::derived_from<MaterialAttribute> M>
  void Initialize() {
    if (!_rendererAttribute) _rendererAttribute = Target().GetAttribute<ITag, R>(_tag, nullptr);
    if (!_materialAttribute) _materialAttribute = Target().GetAttribute<ITag, M>(_tag, nullptr);
    if (_rendererAttribute) _renderer = _rendererAttribute->Value();
    if (_materialAttribute)
      _materialAttribute->OnValueChanged.Subscribe(this, &MaterialAttributeHandler::HandleMaterialAttributeChanged);
  }

 private:
  /// Our renderers have one material slot: an index other than 0 is a set-up error and throws.
  void HandleMaterialAttributeChanged(engine::Ref<engine::Material> material);

  std::shared_ptr<ITag> _tag;
  int32_t _materialIndex = 0;
  std::shared_ptr<MaterialAttribute> _materialAttribute;
  std::shared_ptr<RendererAttribute> _rendererAttribute;
  engine::Ref<engine::MeshRenderer> _renderer;
};

/// Puts a mesh attribute's new meshes on a mesh filter held by a mesh filter attribute. The mesh held at enabling
/// is not applied: only changes are.
class MeshAttributeHandler : public AttributeHandler {
  DESCRIBED(MeshAttributeHandler);

 protected:
  void Enable() override;
  void Disable() override;

  template <std::derived_from<MeshFilterAttribute> F, std::derived_from<MeshAttribute> M>
  void Initialize() {
    if (!_meshFilterAttribute) _meshFilterAttribute = Target().GetAttribute<ITag, F>(_tag, nullptr);
    if (!_meshAttribute) _meshAttribute = Target().GetAttribute<ITag, M>(_tag, nullptr);
    if (_meshFilterAttribute) _meshFilter = _meshFilterAttribute->Value();
    if (_meshAttribute)
      _meshAttribute->OnValueChanged.Subscribe(this, &MeshAttributeHandler::HandleMeshAttributeChanged);
  }

 private:
  void HandleMeshAttributeChanged(engine::Ref<engine::MeshAsset> mesh);

  std::shared_ptr<ITag> _tag;
  engine::Ref<engine::MeshFilter> _meshFilter;
  std::shared_ptr<MeshFilterAttribute> _meshFilterAttribute;
  std::shared_ptr<MeshAttribute> _meshAttribute;
};

/// Puts a mesh attribute's new meshes on the renderer of a skinned renderer attribute: on the mesh filter its
/// renderer draws. A renderer without a mesh filter beside it is a set-up error: enabling throws, after the
/// attributable's hooks are subscribed and before the mesh is followed.
class SkinnedMeshAttributeHandler : public AttributeHandler {
  DESCRIBED(SkinnedMeshAttributeHandler);

 protected:
  void Enable() override;
  void Disable() override;

  template <std::derived_from<SkinnedMeshRendererAttribute> R, std::derived_from<MeshAttribute> M>
  void Initialize() {
    if (!_skinnedMeshRendererAttribute) _skinnedMeshRendererAttribute = Target().GetAttribute<ITag, R>(_tag, nullptr);
    if (!_meshAttribute) _meshAttribute = Target().GetAttribute<ITag, M>(_tag, nullptr);
    if (_skinnedMeshRendererAttribute) _skinnedMeshRenderer = SkinnedFilterOf(_skinnedMeshRendererAttribute->Value());
    if (_meshAttribute)
      _meshAttribute->OnValueChanged.Subscribe(this, &SkinnedMeshAttributeHandler::HandleMeshAttributeChanged);
  }

 private:
  /// The filter the renderer draws; none for no renderer; throws for a renderer without one.
  static engine::Ref<engine::MeshFilter> SkinnedFilterOf(const engine::Ref<engine::MeshRenderer>& renderer);
  void HandleMeshAttributeChanged(engine::Ref<engine::MeshAsset> mesh);

  std::shared_ptr<ITag> _tag;
  std::shared_ptr<MeshAttribute> _meshAttribute;
  std::shared_ptr<SkinnedMeshRendererAttribute> _skinnedMeshRendererAttribute;
  engine::Ref<engine::MeshFilter> _skinnedMeshRenderer;
};

}  // namespace game
