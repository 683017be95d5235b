#pragma once
#include "engine/core/async.h"
#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace engine {

class SceneObject;
class Transform;

/// Base of everything attached to a scene object. The engine calls the hooks; overrides call the base.
class Component : public Object {
  DESCRIBED(Component);

 public:
  SceneObject& GetSceneObject() const { return *_owner; }
  Transform& GetTransform() const;
  const std::string& Name() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  /// Cancelled when this component is disabled; a fresh token for each enabled spell.
  CancelToken WhileEnabled() const { return _enabledSource.Token(); }
  /// Cancelled when this component is destroyed.
  CancelToken WhileAlive() const { return _aliveSource.Token(); }

  template <typename T>
  T* GetComponent() const;

 protected:
  Component() = default;

  /// Once, when the component first becomes active (after injection).
  virtual void Awake() {}
  virtual void Enable() {}
  virtual void Disable() {}
  /// Once, before its first Tick or fixed step.
  virtual void Start() {}
  /// Each frame.
  virtual void Tick() {}
  /// Each fixed step of 0.02 s, before the physics solve.
  virtual void FixedTick() {}
  /// Each frame, after animation.
  virtual void LateTick() {}
  /// Once, before the component is freed.
  virtual void Destroyed() {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* _owner = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _hooksEnabled = false;  // Enable has run and Disable has not
  size_t _enabledIndex = SIZE_MAX;
  void RunEnable();
  void RunDisable();
  void RunAwake();
  CancelSource _enabledSource;
  CancelSource _aliveSource;
};

}  // namespace engine
