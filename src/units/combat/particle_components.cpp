/*
 * Makes a particle effect awaitable and turns objects the way a camera looks. TryPlayOnce starts
 * the effect and waits out its duration, and TryPlay chains such plays. CameraLooker receives its
 * camera in Construct, takes later ones through the same handler, and applies the view direction
 * in LateTick until Destroyed ends the subscription.
 */
#include "units/combat/particle_components.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/data/data_manager.h"
#include "framework/utilities/particle_system_extension.h"

DESCRIBE(game::AwaitableParticleSystem, engine::Component, NAMESPACE("Implementations.Gameplay"),
         EDITOR_FIELD(_particleSystem), EDITOR_FIELD(_stopWhenEnabled), FIELD(_isPlaying));
DESCRIBE(game::CameraLooker, engine::Component, NAMESPACE("Implementations.Gameplay"), EDITOR_FIELD(_cameraKey),
         EDITOR_FIELD(_transform), INJECT(Construct), GETTER("FacesCamera", FacesCamera));

namespace game {

void AwaitableParticleSystem::Awake() {
  if (!_particleSystem) _particleSystem = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
}

void AwaitableParticleSystem::Enable() {
  if (_stopWhenEnabled)
    if (engine::ParticleSystem* system = _particleSystem.Get()) ParticleSystemExtension::TryStop(*system);
}

engine::Async<bool> AwaitableParticleSystem::TryPlayOnce() {
  if (_isPlaying) co_return false;
  engine::ParticleSystem* system = _particleSystem.Get();
  if (!system) co_return false;
  // Set before the coroutine first suspends, so a second call made during the wait is refused.
  _isPlaying = true;
  const float duration = system->Duration();
  ParticleSystemExtension::TryPlay(*system);
  co_await engine::Delay(duration);
  _isPlaying = false;
  co_return true;
}

engine::Async<bool> AwaitableParticleSystem::TryPlay(int times) {
  // Three plays of a 2 s effect take about 6 s. Each play clears _isPlaying before it returns, so
  // the next is not refused because of it.
  for (int i = 0; i < times; ++i)
    if (!co_await TryPlayOnce()) co_return false;
  co_return true;
}

void CameraLooker::Construct(DataManager& dataManager) {
  _dataManager = engine::Ref<DataManager>(&dataManager);
  // The same call fetches the present camera and registers the handler for later ones; the result
  // goes through the handler so both cases are treated alike.
  OnCameraChangedHandler(dataManager.GetData<engine::Camera>(_cameraKey, this, &CameraLooker::OnCameraChangedHandler));
}

void CameraLooker::OnCameraChangedHandler(engine::Object* newCamera) {
  // Null or an object of another type fails the cast, and the previous camera stays in use.
  auto* camera = dynamic_cast<engine::Camera*>(newCamera);
  // Before any camera is registered the looker keeps still.
  if (camera) _cameraTransform = engine::Ref<engine::Transform>(&camera->GetTransform());
}

void CameraLooker::Awake() {
  if (!_transform) _transform = engine::Ref<engine::Transform>(&GetTransform());
}

void CameraLooker::LateTick() {
  engine::Transform* camera = _cameraTransform.Get();
  engine::Transform* transform = _transform.Get();
  if (!camera || !transform) return;
  // Copies the view direction instead of aiming at the camera's position, so all objects turned
  // this way stay parallel.
  transform->SetRotation(engine::LookRotation(camera->Forward()));
}

bool CameraLooker::FacesCamera() const {
  const engine::Transform* camera = _cameraTransform.Get();
  const engine::Transform* transform = _transform.Get();
  if (!camera || !transform) return false;
  // For unit vectors the dot product is the cosine of the angle between them. The limit is about
  // 0.99985: 0.5 degrees (0.99996) passes, 2 degrees (0.99939) does not.
  return glm::dot(camera->Forward(), transform->Forward()) > std::cos(glm::radians(1.0f));
}

void CameraLooker::Destroyed() {
  if (DataManager* data = _dataManager.Get())
    data->UnsubscribeToDataUpdates<engine::Camera>(_cameraKey, this, &CameraLooker::OnCameraChangedHandler);
}

}  // namespace game
