#pragma once
#include <memory>

#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "engine/physics/collision_listener.h"
#include "engine/scene/component.h"
#include "framework/utilities/ordered_map.h"
#include "ui/data/class_of.h"

namespace game {

/// Everything a unit can interplay with.
class IInterplayObject : public virtual engine::Described {};

/// The scene component base of interplay objects.
class InterplayObject : public engine::Component, public IInterplayObject {
  DESCRIBED(InterplayObject);

 protected:
  InterplayObject() = default;
};

/// What happens while a unit is at an interplay object of one class.
class IInterplayBehaviour : public virtual engine::Described {
 public:
  virtual void Interplay(IInterplayObject& interplayObject) = 0;
  virtual void Break(IInterplayObject& interplayObject) = 0;
};

/// The base of behaviours: an engine object, so that the moves it starts are unwound with it.
class InterplayBehaviour : public engine::Object, public IInterplayBehaviour {
  DESCRIBED(InterplayBehaviour);

 protected:
  InterplayBehaviour() = default;
};

/// The behaviour serving each class of interplay object, in content order.
struct InterplayBehaviours : OrderedMap<ClassOf<IInterplayObject>, std::shared_ptr<IInterplayBehaviour>> {};

/// Hands each interplay object to the behaviour registered for its exact class; others are ignored.
class InterplayController final : public engine::Component {
  DESCRIBED(InterplayController);

 public:
  void Construct(engine::Resolver& objectResolver);
  void Interplay(IInterplayObject& interplayObject);
  void Break(IInterplayObject& interplayObject);

 private:
  IInterplayBehaviour* BehaviourFor(IInterplayObject& interplayObject);

  InterplayBehaviours _interplayBehaviours;
};

/// A unit's trigger area: reports the interplay objects whose colliders it enters and leaves, found on the
/// collider's object or its parents.
class InterplayTriggerProvider final : public engine::Component, public engine::ICollisionListener {
  DESCRIBED(InterplayTriggerProvider);

 public:
  void TriggerEnter(engine::Collider& other) override;
  void TriggerExit(engine::Collider& other) override;

 private:
  engine::Ref<InterplayController> _interplayController;
};

}  // namespace game
