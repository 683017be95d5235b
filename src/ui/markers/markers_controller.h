#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "ui/markers/marker.h"
#include "ui/markers/screen_limits.h"

namespace game {

class DataManager;

/// Keeps the registered marker targets and a pool of at most _maxMarkersCount markers, cloned from _markerTemplate
/// under itself. Each frame it takes the markers back from targets that no longer need one and hands free markers
/// to those that do, in registration order. It publishes itself in the data registry and follows the camera
/// published there, passing each new camera on to its targets' handlers and to every marker.
class MarkersController final : public engine::Component {
  DESCRIBED(MarkersController);

 public:
  void Construct(DataManager& dataManager);
  /// Activates the target's handler with the current camera; an id registered already keeps its first target.
  void Register(MarkerTarget& markerTarget);
  /// Its marker is taken back at the next refresh; an unlisted id does nothing.
  void UnRegister(MarkerTarget& markerTarget);

  size_t MarkersCount() const { return _activeMarkers.size() + _inactiveMarkers.size(); }
  const std::vector<engine::Ref<Marker>>& ActiveMarkers() const { return _activeMarkers; }
  /// The active marker serving a target id, or null.
  Marker* MarkerOf(const std::string& id) const;
  engine::Camera* CurrentCamera() const { return _camera.Get(); }
  void SetCamera(engine::Camera* camera);

 protected:
  void Tick() override;
  void Destroyed() override;

 private:
  void HandleCameraChanged(engine::Object* camera);
  void Refresh();
  bool IsRegistered(const std::string& id) const;
  void ActivateMarker(MarkerTarget& target);

  engine::Ref<Marker> _markerTemplate;
  std::string _markersControllerDataManagerKey;
  std::string _mainCameraDataManagerKey;
  int32_t _maxMarkersCount = 0;
  std::shared_ptr<IScreenLimits> _screenLimits;
  std::vector<std::pair<std::string, engine::Ref<MarkerTarget>>> _targets;  // in registration order
  std::vector<engine::Ref<Marker>> _activeMarkers;
  std::vector<engine::Ref<Marker>> _inactiveMarkers;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<DataManager> _dataManager;
};

/// Registers a list of example targets with the controller published under _markersControllerKey, again whenever
/// that entry changes.
class MarkersWorkshop final : public engine::Component {
  DESCRIBED(MarkersWorkshop);

 public:
  void Construct(DataManager& dataManager);

 protected:
  void Destroyed() override;

 private:
  void OnMarkersControllerChangedHandler(engine::Object* controller);
  void AddTargets();

  std::string _markersControllerKey;
  std::vector<engine::Ref<MarkerTarget>> _exampleTargets;
  engine::Ref<MarkersController> _markersController;
  engine::Ref<DataManager> _dataManager;
};

}  // namespace game
