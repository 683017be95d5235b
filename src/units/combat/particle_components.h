#pragma once
#include <string>

#include "engine/core/async.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class DataManager;

/// Plays one particle effect so that code can await its end, once or several times in a row; it refuses to start
/// again while a play of its own is running.
class AwaitableParticleSystem final : public engine::Component {
  DESCRIBED(AwaitableParticleSystem);

 public:
  /// Plays the effect with the effects below it and waits its duration in game time; false at once while an earlier
  /// play of this component runs.
  engine::Async<bool> TryPlayOnce();
  /// `times` plays back to back; false as soon as one is refused. Nothing to play is true.
  engine::Async<bool> TryPlay(int times);
  bool IsPlaying() const { return _isPlaying; }

 private:
  void Awake() override;
  void Enable() override;

  engine::Ref<engine::ParticleSystem> _particleSystem;
  bool _stopWhenEnabled = false;
  bool _isPlaying = false;
};

/// Keeps a transform turned the way the camera registered under a key looks, following each camera published there
/// later; it turns after the frame's updates, so that it sees where the camera ended up. Without a transform set it
/// turns its own.
class CameraLooker final : public engine::Component {
  DESCRIBED(CameraLooker);

 public:
  void Construct(DataManager& dataManager);
  void OnCameraChangedHandler(engine::Object* newCamera);
  // Whether the turned transform looks the camera's way (within a degree); false without a camera.
  bool FacesCamera() const;

 private:
  void Awake() override;
  void LateTick() override;
  void Destroyed() override;

  std::string _cameraKey = "Main Camera";
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::Transform> _cameraTransform;
  engine::Ref<DataManager> _dataManager;  // may go before the looker at shut-down
};

}  // namespace game
