/*
 * Copies the lighting's fog colour into a camera's background. Enable first handles the camera
 * already held under the key, then subscribes the same handler for later ones, and Disable takes
 * it off again.
 */
#include "presentation/lighting/fog_color_provider.h"

#include "engine/render/camera.h"
#include "framework/data/data_manager.h"
#include "presentation/lighting/lighting_controller.h"

DESCRIBE(game::FogColorProvider, engine::Component, NAMESPACE("Implementations.Data"),
         EDITOR_FIELD(_lightingController), INJECT(Construct));

namespace game {

void FogColorProvider::Construct(DataManager& dataManager) { _dataManager = engine::Ref<DataManager>(&dataManager); }

void FogColorProvider::OnCameraReceiveHandler(engine::Object* value) {
  // The cast gives null for a null value as well as for another type, so Enable may pass on
  // whatever the lookup returns.
  auto* camera = dynamic_cast<engine::Camera*>(value);
  LightingController* lighting = _lightingController.Get();
  if (camera && lighting) camera->_backgroundColor = lighting->FogColor();
}

void FogColorProvider::Enable() {
  DataManager* data = _dataManager.Get();
  if (!data) return;
  OnCameraReceiveHandler(data->GetData<engine::Camera>(Key));
  data->SubscribeToDataUpdates<engine::Camera>(Key, this, &FogColorProvider::OnCameraReceiveHandler);
}

void FogColorProvider::Disable() {
  if (DataManager* data = _dataManager.Get())
    data->UnsubscribeToDataUpdates<engine::Camera>(Key, this, &FogColorProvider::OnCameraReceiveHandler);
}

}  // namespace game
