#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/attributes/attribute_handler.h"

namespace engine {
class Decal;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

class HealthAttribute;

/// Shader values for one renderer without copying its material: one block of overrides per material slot (a
/// renderer of ours has one), visible once applied.
class PropertyBlockController final : public engine::Component {
  DESCRIBED(PropertyBlockController);

 public:
  void SetRenderer(engine::MeshRenderer* renderer);
  int PropertyBlocksAmount() const { return static_cast<int>(_propertyBlocks.size()); }
  engine::MaterialProperties& GetPropertyBlock(int index) { return _propertyBlocks.at(static_cast<size_t>(index)); }
  /// The blocks themselves, in slot order, in a new list.
  std::vector<engine::MaterialProperties*> GetAllPropertyBlocks();
  /// A new block holding the renderer's current overrides of slot `index` (empty for a slot it does not have).
  engine::MaterialProperties CopyPropertyBlock(int index) const;
  /// One fresh copy per material slot of the renderer.
  std::vector<engine::MaterialProperties> CopyPropertyBlocks() const;
  void SetColor(const std::string& name, glm::vec4 value);
  void SetFloat(const std::string& name, float value);
  engine::Material* GetMaterial(int index) const;
  /// Hands each block to the renderer as the override of its slot.
  void ApplyPropertyBlocks();

 private:
  void Awake() override;

  engine::Ref<engine::MeshRenderer> _renderer;
  std::vector<engine::MaterialProperties> _propertyBlocks;
};

/// Flashes a fighter white each time its health drops: "_Whiteness" jumps to 1 on its renderers and fades back to
/// 0 over `_duration` seconds of game time. With no controllers listed, it gives every renderer below its object
/// one when it is created.
class RenderDamageVFXHandler final : public AttributeHandler {
  DESCRIBED(RenderDamageVFXHandler);

 public:
  void SetWhiteness(float value);
  void HandleHealthChanges(int32_t health);

 protected:
  void Awake() override;
  void Enable() override;
  void Disable() override;

 private:
  engine::Async<> Flash(engine::CancelToken token);

  std::vector<engine::Ref<PropertyBlockController>> _propertyBlockControllers;
  float _duration = 0.5f;  // seconds
  std::shared_ptr<HealthAttribute> _healthAttribute;
  std::unique_ptr<engine::CancelSource> _lastRoutine;
  float _lastHealth = 0;
};

/// Fades a decal out `_delay` seconds after it is enabled, over `_duration` seconds. It never restores the fade. A
/// wait left over from an earlier enabling fades nothing, so a pooled decal used again fades `_delay` after its new
/// use, not its old one.
class DecalFadeOut final : public engine::Component {
  DESCRIBED(DecalFadeOut);

 private:
  void Enable() override;
  void Disable() override;
  engine::Async<> FadeAfterDelay(int enabling);

  engine::Ref<engine::Decal> _decal;
  float _delay = 0;     // seconds
  float _duration = 0;  // seconds
  engine::Tween _fadeAnimation;
  int _enablings = 0;
};

/// Fades a decal with a particle system's playback: full until `_startFadeTime` (a share of the duration), then
/// linearly to 0 at the end. Each enabling starts from the system's own clock, so a pooled decal shows again.
class ParticleDecalFadeOut final : public engine::Component {
  DESCRIBED(ParticleDecalFadeOut);

 public:
  /// The fade for a share `p` (0 to 1) of the playback.
  static float FadeAt(float p, float startFadeTime);

 private:
  void Tick() override;

  engine::Ref<engine::Decal> _decal;
  engine::Ref<engine::ParticleSystem> _particle;
  float _startFadeTime = 0;
};

/// Shows, hides and clears a trail; scene data starts and ends its emission.
class TrailEffectController final : public engine::Component {
  DESCRIBED(TrailEffectController);

 public:
  void StartEmitting();
  void EndEmitting();

 private:
  void Awake() override;
  void Enable() override;
  void Disable() override;

  engine::Ref<engine::TrailRenderer> _renderer;
};

}  // namespace game
