#pragma once
#include "engine/core/object.h"
#include "framework/assets/asset_instance.h"

namespace engine {
class Decal;
}

namespace game {

/// A pooled particle or mesh effect that hands itself back `delay` seconds of game time after it was enabled, or
/// when it is disabled.
class VFXInstance : public SceneObjectInstance {
  DESCRIBED(VFXInstance);

 public:
  float delay = 3;  // seconds

 protected:
  void Enable() override;
  void Tick() override;
  void Disable() override;

 private:
  double _time = 0;  // game time when last enabled
};

/// A pooled decal that hands itself back like a VFXInstance; its user sets the decal's fade.
class DecalInstance : public SceneObjectInstance {
  DESCRIBED(DecalInstance);

 public:
  engine::Decal* Decal() const { return _decal.Get(); }
  float delay = 3;  // seconds

 protected:
  void Enable() override;
  void Tick() override;
  void Disable() override;

 private:
  engine::Ref<engine::Decal> _decal;
  double _time = 0;
};

}  // namespace game
