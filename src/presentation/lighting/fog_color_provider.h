#pragma once
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class DataManager;
class LightingController;

/// Keeps the background of the camera published as "Main Camera" in the fog colour of the scene's lighting, so
/// that what lies beyond the level fades into the fog: at once when enabled and for every camera published later
/// while it stays enabled. Enabled before its injection, it does nothing until it is enabled again.
class FogColorProvider final : public engine::Component {
  DESCRIBED(FogColorProvider);

 public:
  static constexpr const char* Key = "Main Camera";

  void Construct(DataManager& dataManager);
  /// A camera gets the fog colour as its background; anything else is ignored.
  void OnCameraReceiveHandler(engine::Object* value);

 private:
  void Enable() override;
  void Disable() override;

  engine::Ref<LightingController> _lightingController;
  engine::Ref<DataManager> _dataManager;  // may go before the scene at shut-down
};

}  // namespace game
