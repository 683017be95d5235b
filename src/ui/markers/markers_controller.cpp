/*
 * Matches a limited pool of markers to the registered targets, and lets a second component
 * register a list of targets once a controller is published. Each Tick with a camera runs Refresh,
 * which first takes back markers that are no longer needed and then gives free ones to waiting
 * targets through ActivateMarker. The target id is the link: a marker stores the id it serves, and
 * both passes look it up. A marker in use or waiting sits in one of two lists, whose joint size is
 * what the maximum limits.
 */
#include "ui/markers/markers_controller.h"

#include <algorithm>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "framework/data/data_manager.h"

namespace game {

void MarkersController::Construct(DataManager& dataManager) {
  _dataManager = &dataManager;
  dataManager.SetData<MarkersController>(_markersControllerDataManagerKey, this);
  // GetData returns the present camera and also names the handler for later changes, so a camera
  // published after this point still arrives.
  SetCamera(
      dataManager.GetData<engine::Camera>(_mainCameraDataManagerKey, this, &MarkersController::HandleCameraChanged));
}

void MarkersController::Destroyed() {
  if (DataManager* data = _dataManager.Get())
    data->UnsubscribeToDataUpdates<engine::Camera>(_mainCameraDataManagerKey, this,
                                                   &MarkersController::HandleCameraChanged);
}

void MarkersController::HandleCameraChanged(engine::Object* camera) {
  // An entry that is not a camera becomes null, and Tick then stops refreshing until a camera
  // returns.
  SetCamera(dynamic_cast<engine::Camera*>(camera));
}

void MarkersController::SetCamera(engine::Camera* camera) {
  _camera = camera;
  // Handlers and pooled markers would otherwise go on projecting through the camera they were first given.
  for (auto& [id, target] : _targets)
    if (MarkerTarget* t = target.Get())
      if (IVisibilityHandler* handler = t->VisibilityHandler()) handler->Activate(camera);
  for (auto* list : {&_activeMarkers, &_inactiveMarkers})
    for (auto& marker : *list)
      if (Marker* m = marker.Get()) m->SetCamera(camera);
}

bool MarkersController::IsRegistered(const std::string& id) const {
  return std::any_of(_targets.begin(), _targets.end(), [&](const auto& entry) { return entry.first == id; });
}

void MarkersController::Register(MarkerTarget& markerTarget) {
  if (IsRegistered(markerTarget.Id())) return;
  // The handler gets the camera at once, even a null one; SetCamera activates it again when the
  // camera changes.
  if (IVisibilityHandler* handler = markerTarget.VisibilityHandler()) handler->Activate(_camera.Get());
  _targets.emplace_back(markerTarget.Id(), &markerTarget);
}

void MarkersController::UnRegister(MarkerTarget& markerTarget) {
  auto it = std::find_if(_targets.begin(), _targets.end(),
                         [&](const auto& entry) { return entry.first == markerTarget.Id(); });
  if (it == _targets.end()) return;
  // The listed target may be gone already; its entry is erased all the same.
  if (MarkerTarget* t = it->second.Get())
    if (IVisibilityHandler* handler = t->VisibilityHandler()) handler->Deactivate();
  _targets.erase(it);
}

Marker* MarkersController::MarkerOf(const std::string& id) const {
  for (const auto& marker : _activeMarkers)
    if (Marker* m = marker.Get(); m && m->TargetId() == id) return m;
  return nullptr;
}

void MarkersController::Tick() {
  if (_camera.Get()) Refresh();
}

void MarkersController::Refresh() {
  for (size_t i = 0; i < _activeMarkers.size();) {
    Marker* marker = _activeMarkers[i].Get();
    // A marker that no longer exists matches no entry, so it counts as not needed and drops out of
    // the list below.
    auto entry = std::find_if(_targets.begin(), _targets.end(),
                              [&](const auto& e) { return marker && e.first == marker->TargetId(); });
    const bool needed = entry != _targets.end() && entry->second.Get() && entry->second->MustConsider();
    if (needed) {
      // The index moves on just here; after an erase the next marker has slid into the same
      // position.
      ++i;
      continue;
    }
    if (marker) {
      marker->GetSceneObject().SetActive(false);
      _inactiveMarkers.push_back(marker);
    }
    _activeMarkers.erase(_activeMarkers.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // A copy: a marker's hooks run as it is switched on and may register targets.
  const auto targets = _targets;
  for (const auto& [id, target] : targets) {
    MarkerTarget* t = target.Get();
    // Targets served already are skipped, which keeps one marker to an id. With a maximum of 2 and
    // three targets in need, the third waits until a marker is taken back, and can get it within
    // that same refresh.
    if (t && !MarkerOf(id) && t->MustConsider()) ActivateMarker(*t);
  }
}

void MarkersController::ActivateMarker(MarkerTarget& target) {
  Marker* marker = nullptr;
  // References to markers that no longer exist are thrown away on the way, which also makes room
  // under the maximum for new clones.
  while (!marker && !_inactiveMarkers.empty()) {
    marker = _inactiveMarkers.front().Get();
    _inactiveMarkers.erase(_inactiveMarkers.begin());
  }
  if (marker) {
    // Not initialized again: it keeps its measured size and margins, and SetCamera has kept its
    // camera current while it waited.
    marker->GetSceneObject().SetActive(true);
  } else {
    // Out of markers or without a template, the target simply goes without; the next refresh tries
    // again.
    if (static_cast<int32_t>(MarkersCount()) >= _maxMarkersCount || !_markerTemplate.Get()) return;
    engine::Object* copy = engine::Engine::Current().catalogue().Clone(*_markerTemplate, &GetSceneObject());
    marker = dynamic_cast<Marker*>(copy);
    if (!marker) return;
    marker->GetSceneObject().SetActive(true);
    marker->Initialize(_camera.Get(), _screenLimits);
  }
  marker->SetVisibilityHandler(target.VisibilityHandler());
  // The look is copied at this moment, so a colour or icon changed on the target later shows when
  // a marker is next activated for it.
  marker->SetMarkerColor(target.MarkerColor());
  marker->SetTargetId(target.Id());
  marker->SetIconActive(target.ShowIcon());
  if (target.ShowIcon()) {
    marker->SetIconColor(target.IconColor());
    marker->SetIconSprite(target.IconSprite());
    marker->SetRotateIcon(target.RotateIcon());
  }
  // Listed last, with the id already set, so MarkerOf can find it from here on.
  _activeMarkers.push_back(marker);
}

void MarkersWorkshop::Construct(DataManager& dataManager) {
  _dataManager = &dataManager;
  // If the controller is published already, the targets are registered right below; if not, this
  // is null and the handler registers them when it appears.
  _markersController = dataManager.GetData<MarkersController>(_markersControllerKey, this,
                                                              &MarkersWorkshop::OnMarkersControllerChangedHandler);
  AddTargets();
}

void MarkersWorkshop::Destroyed() {
  if (DataManager* data = _dataManager.Get())
    data->UnsubscribeToDataUpdates<MarkersController>(_markersControllerKey, this,
                                                      &MarkersWorkshop::OnMarkersControllerChangedHandler);
}

void MarkersWorkshop::OnMarkersControllerChangedHandler(engine::Object* controller) {
  _markersController = dynamic_cast<MarkersController*>(controller);
  AddTargets();
}

void MarkersWorkshop::AddTargets() {
  MarkersController* controller = _markersController.Get();
  if (!controller) return;
  // Running this again for the same controller adds nothing, because Register ignores ids it
  // already lists.
  for (auto& target : _exampleTargets)
    if (MarkerTarget* t = target.Get()) controller->Register(*t);
}

}  // namespace game

DESCRIBE(game::MarkersController, engine::Component, EDITOR_FIELD(_markerTemplate),
         EDITOR_FIELD(_markersControllerDataManagerKey), EDITOR_FIELD(_mainCameraDataManagerKey),
         EDITOR_FIELD(_maxMarkersCount), EDITOR_FIELD(_screenLimits), INJECT(Construct), NAMESPACE("UI.Markers"));
DESCRIBE(game::MarkersWorkshop, engine::Component, EDITOR_FIELD(_markersControllerKey), EDITOR_FIELD(_exampleTargets),
         INJECT(Construct), NAMESPACE("UI.Markers"));
