#pragma once
#include <map>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "framework/input/input_data.h"
#include "framework/input/interactable.h"
#include "framework/input/touch.h"
#include "framework/input/touch_controls.h"

namespace game {

class DataManager;

/// The only way touches reach the game. It keeps one Touch per pointer id, finds the interactable under each
/// pointer (UI first, then a ray into the physics scene) and raises pointer events on the interactables and on
/// itself. One instance lives for the whole run.
class InputManager : public engine::Object, public engine::IInitializable {
  DESCRIBED(InputManager);

 public:
  /// The data-registry key of the picking camera.
  static constexpr const char* CameraId = "Main Camera";

  InputManager();

  void Construct(DataManager& dataManager);
  /// Starts the ten touch actions and makes the touch records of ids 0 to 10.
  void Initialize() override;
  virtual void OnCameraChangeHandler(engine::Object* value);

  /// None for an id without a record.
  virtual Touch* GetTouch(int inputId) const;
  /// What the pointer was over before its last change of interactable; none before its first value.
  virtual Interactable* GetPreviousInteractable(int inputId) const;
  /// What the pointer is over now.
  virtual Interactable* GetCurrentInteractable(int inputId) const;
  /// What was under the pointer at its last press.
  virtual Interactable* GetSelectedInteractable(int inputId) const;

  /// The interactable that a pointer at `position` (pixels, y up) would reach now: what a value there picks.
  Interactable* Pick(glm::vec2 position) const;

  engine::Event<const InputData&> OnPointerMove, OnPointerDown, OnPointerDrag, OnPointerUp;

 protected:
  virtual void UpdateTouch(const Pointer& pointer, int inputId);
  virtual void PointerMove(const Pointer& pointer, int inputId);
  virtual void PointerDown(const Pointer& pointer, int inputId);
  virtual void PointerDrag(const Pointer& pointer, int inputId);
  virtual void PointerUp(const Pointer& pointer, int inputId);

 private:
  using Interactables = std::map<int, engine::Ref<Interactable>>;
  static Interactable* Find(const Interactables& map, int inputId);
  Interactable* PickPhysics(const engine::Camera* camera, glm::vec2 position) const;
  /// A scroll view under the position still scrolls faster than 1 UI unit a second.
  bool ScrollingUnder(glm::vec2 position) const;

  std::unique_ptr<TouchControls> _touchControls;
  std::map<int, std::unique_ptr<Touch>> _touches;
  std::map<int, bool> _isPointerDown;
  Interactables _previousInteractables, _currentInteractables, _selectedInteractables;
  engine::Ref<engine::Camera> _camera;
  /// The canvas's hits under the last pointer looked at, kept so that picking every frame allocates nothing.
  mutable std::vector<engine::Component*> _picked;
};

}  // namespace game
