/*
 * Physics triggers on a unit are turned here into calls on the behaviour that suits the object
 * touched. The trigger provider finds the interplay object from the collider and passes it to the
 * controller, which looks up a behaviour by the object's class and forwards the start or the end
 * of the contact. The controller keeps no record of contacts, so any state between the two calls
 * belongs to the behaviour.
 */
#include "progression/discovery/interplay.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "framework/attributes/dictionary_converter.h"

// Must precede the DESCRIBE of the controller, which lists a field of this type: a specialization
// has to be declared before its first use.
template <>
struct engine::Codec<game::InterplayBehaviours> : game::DictionaryConverter<game::InterplayBehaviours> {};

namespace game {

void InterplayController::Construct(engine::Resolver& objectResolver) {
  for (auto& [type, behaviour] : _interplayBehaviours)
    if (behaviour) objectResolver.Inject(*behaviour);
}

IInterplayBehaviour* InterplayController::BehaviourFor(IInterplayObject& interplayObject) {
  // The key is the object's runtime type, so a derived class needs an entry of its own.
  const auto* behaviour = _interplayBehaviours.Find(ClassOf<IInterplayObject>{&interplayObject.Type()});
  // Null stands both for a class without an entry and for an entry left empty; callers skip
  // either.
  return behaviour ? behaviour->get() : nullptr;
}

void InterplayController::Interplay(IInterplayObject& interplayObject) {
  if (IInterplayBehaviour* behaviour = BehaviourFor(interplayObject)) behaviour->Interplay(interplayObject);
}

void InterplayController::Break(IInterplayObject& interplayObject) {
  if (IInterplayBehaviour* behaviour = BehaviourFor(interplayObject)) behaviour->Break(interplayObject);
}

void InterplayTriggerProvider::TriggerEnter(engine::Collider& other) {
  if (auto* object = other.GetSceneObject().GetComponentInParent<IInterplayObject>())
    if (InterplayController* controller = _interplayController.Get()) controller->Interplay(*object);
}

// Uses the same lookup as TriggerEnter, so that Break reaches the behaviour that got Interplay.
void InterplayTriggerProvider::TriggerExit(engine::Collider& other) {
  if (auto* object = other.GetSceneObject().GetComponentInParent<IInterplayObject>())
    if (InterplayController* controller = _interplayController.Get()) controller->Break(*object);
}

}  // namespace game

DESCRIBE(game::IInterplayObject, engine::Described, NAMESPACE("Progression.Interplay"));
DESCRIBE(game::InterplayObject, engine::Component, INTERFACE(game::IInterplayObject),
         NAMESPACE("Progression.Interplay"));
DESCRIBE(game::IInterplayBehaviour, engine::Described, NAMESPACE("Progression.Interplay"));
DESCRIBE(game::InterplayBehaviour, engine::Object, INTERFACE(game::IInterplayBehaviour),
         NAMESPACE("Progression.Interplay"));
DESCRIBE(game::InterplayController, engine::Component, EDITOR_FIELD(_interplayBehaviours), INJECT(Construct),
         NAMESPACE("Progression.Interplay"));
DESCRIBE(game::InterplayTriggerProvider, engine::Component, EDITOR_FIELD(_interplayController),
         NAMESPACE("Progression.Interplay"));
