/*
 * Passes an object from the data registry on to a canvas or a virtual camera. The base class fixes
 * the order: Construct binds what is there already, Enable waits for that injection before it
 * subscribes, and Disable takes the subscription back. The derived classes supply the typed
 * lookup, the callback and the target, and _isSubscribed keeps each subscription paired with one
 * removal.
 */
#include "presentation/cameras/camera_receivers.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace game {

void ObjectReceiver::Construct(DataManager& dataManager) {
  _dataManager = engine::Ref<DataManager>(&dataManager);
  Bind();
  _isConstructed = true;
}

void ObjectReceiver::Enable() { SubscribeWhenConstructed(); }

engine::Async<> ObjectReceiver::SubscribeWhenConstructed() {
  // Ends the wait below when the receiver is disabled first, so that no subscription is made after
  // Disable has run.
  const engine::CancelToken token = WhileEnabled();
  while (!_isConstructed) co_await engine::NextFrame(token);
  if (_isSubscribed || !_dataManager) co_return;
  Subscribe();
  _isSubscribed = true;
  // Whatever was published between injection and now has told no one: bind it again.
  Bind();
}

void ObjectReceiver::Disable() {
  // A disable that comes before the injection finds no subscription to take back.
  if (!_isSubscribed) return;
  _isSubscribed = false;
  if (_dataManager) Unsubscribe();
}

void CameraReceiver::OnCameraReceiveHandler(engine::Object* value) {
  // A null or an object of another kind fails the cast, and the canvas keeps the camera it has.
  if (auto* camera = dynamic_cast<engine::Camera*>(value); camera && _canvas) _canvas->SetWorldCamera(camera);
}

void CameraReceiver::Bind() {
  if (_canvas && _dataManager) _canvas->SetWorldCamera(_dataManager->GetData<engine::Camera>(_key));
}

void CameraReceiver::Subscribe() {
  _dataManager->SubscribeToDataUpdates<engine::Camera>(_key, this, &CameraReceiver::OnCameraReceiveHandler);
}

void CameraReceiver::Unsubscribe() {
  _dataManager->UnsubscribeToDataUpdates<engine::Camera>(_key, this, &CameraReceiver::OnCameraReceiveHandler);
}

void LookPointReceiver::OnCameraReceiveHandler(engine::Object* value) {
  if (auto* target = dynamic_cast<engine::Transform*>(value); target && _camera) _camera->SetFollow(target);
}

void LookPointReceiver::Bind() {
  if (_camera && _dataManager) _camera->SetFollow(_dataManager->GetData<engine::Transform>(_key));
}

void LookPointReceiver::Subscribe() {
  _dataManager->SubscribeToDataUpdates<engine::Transform>(_key, this, &LookPointReceiver::OnCameraReceiveHandler);
}

void LookPointReceiver::Unsubscribe() {
  _dataManager->UnsubscribeToDataUpdates<engine::Transform>(_key, this, &LookPointReceiver::OnCameraReceiveHandler);
}

}  // namespace game

DESCRIBE(game::ObjectReceiver, engine::Component, EDITOR_FIELD(_key), INJECT(Construct));
DESCRIBE(game::CameraReceiver, game::ObjectReceiver, NAMESPACE("Implementations.Cameras"), EDITOR_FIELD(_canvas));
DESCRIBE(game::LookPointReceiver, game::ObjectReceiver, NAMESPACE("Implementations.Cameras"), EDITOR_FIELD(_camera));
