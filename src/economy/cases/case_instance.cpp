/*
 * Ties a case model's activation and opening to its animator. Messages from the animation arrive
 * at HandleAnimtorEvent, which turns them into the two public events; the subscription lasts from
 * Enable to Disable.
 */
#include "economy/cases/case_instance.h"

#include "engine/scene/scene_object.h"
#include "framework/assets/contracts.h"
#include "framework/ui_support/animator_events_listener.h"

namespace game {

void CaseInstance::CaseSpawn() { GetSceneObject().SetActive(true); }

void CaseInstance::CaseDespawn() { GetSceneObject().SetActive(false); }

void CaseInstance::CaseOpen() {
  if (_animator) _animator->SetTrigger("Open");
}

void CaseInstance::CaseOpened() {
  // Listeners are told before the model is deactivated, since deactivation ends in Release.
  OnCaseOpened.Raise();
  CaseDespawn();
}

// Messages other than these two are ignored, so an animation may send further ones.
void CaseInstance::HandleAnimtorEvent(std::string message) {
  if (message == "CaseSpawned") {
    CaseSpawned();
  } else if (message == "CaseOpened") {
    CaseOpened();
  }
}

void CaseInstance::Enable() {
  SceneObjectInstance::Enable();
  if (_eventsListener) _eventsListener->OnEventReceived.Subscribe(this, &CaseInstance::HandleAnimtorEvent);
}

void CaseInstance::Disable() {
  SceneObjectInstance::Disable();
  if (_eventsListener) _eventsListener->OnEventReceived.Unsubscribe(this, &CaseInstance::HandleAnimtorEvent);
  // Release comes last, after the listener no longer refers to this object.
  Release();
}

}  // namespace game

DESCRIBE(game::CaseInstance, game::SceneObjectInstance, NAMESPACE("Implementations.Cases"), EDITOR_FIELD(_animator),
         EDITOR_FIELD(_eventsListener));
DESCRIBE_ASSET_CONTRACTS(Case, game::CaseInstance);
