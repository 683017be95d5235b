#pragma once
#include <string>

#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "framework/assets/asset_instance.h"
#include "framework/input/interactable.h"
#include "ui/behaviours/behaviour.h"

namespace game {

class DataManager;
class UiContainer;
class UiManager;

/// Base of every screen and widget: a pooled, pointer-interactive element with a show sequence and a hide sequence.
/// Shown, it stands in a container; hidden, it is parked under the shared "UI Hidden" parent and deactivated, which
/// hands it back to the pool unless auto-release is off.
class UiElement : public Interactable, public IAssetInstance {
  DESCRIBED(UiElement);

 public:
  void Construct(DataManager& dataManager, engine::Resolver& resolver);

  const std::string& AssetGUID() const override { return _assetGUID; }
  void SetAssetGUID(std::string guid) override { _assetGUID = std::move(guid); }
  engine::SceneObject& AssetObject() override { return GetSceneObject(); }
  engine::Event<IAssetInstance*>& OnReleased() override { return _onReleased; }

  /// Hands the instance back, whatever auto-release says.
  void Release();
  /// Moves the element into `container`, or parks it when the container is null or gone; then raises
  /// OnContainerChanged.
  void SetContainer(UiContainer* container);
  /// Runs the hide sequence, then parks the element unless it was destroyed or shown again meanwhile. Returns at
  /// the sequence's first wait. An element that is parked already is left alone.
  engine::Async<> Hide();
  UiContainer* Container() const { return _container.Get(); }

  engine::Async<> ExecuteShowBehaviours();
  /// Marks the element as hiding while the hide sequence runs.
  engine::Async<> ExecuteHideBehaviours();
  void InterruptHideBehaviours() { InterruptBehaviours(_hideBehaviours); }
  /// True while the hide sequence runs (and after one that failed).
  bool IsExecutedBehaviours() const { return _isExecutedBehaviours; }

  Behaviours& ShowBehaviours() { return _showBehaviours; }
  Behaviours& HideBehaviours() { return _hideBehaviours; }
  void SetAutoRelease(bool value) { _autoRelease = value; }

  engine::Event<UiElement*> OnContainerChanged;

 protected:
  void Disable() override;
  void Destroyed() override;

  /// Runs a sequence: every step is initialized, then each is awaited in list order, walking the live list.
  engine::Async<> ExecuteBehaviours(Behaviours& behaviours);

  UiManager* _uiManager = nullptr;  // set by screens that need it, in their own injection

 private:
  void OnDataReceivedHandler(engine::Object* published);

  bool _autoRelease = true;
  Behaviours _showBehaviours;
  Behaviours _hideBehaviours;
  engine::Ref<UiContainer> _container;
  engine::Ref<DataManager> _dataManager;  // gone once the game scope has ended, before the last scenes go
  engine::Ref<engine::Transform> _hideParent;
  bool _isExecutedBehaviours = false;
  uint32_t _shownCount = 0;  // moves into a live container, so that a late hide does not park a newer show
  std::string _assetGUID;
  engine::Event<IAssetInstance*> _onReleased;
};

}  // namespace game
