#pragma once
#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/canvas/canvas.h"
#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "framework/data/data_manager.h"

namespace game {

/// Binds an object published in the data registry under `_key` to something of its own scene, at injection and
/// whenever the entry changes while the receiver is enabled.
class ObjectReceiver : public engine::Component {
  DESCRIBED(ObjectReceiver);

 public:
  void Construct(DataManager& dataManager);
  /// The registry's callback: binds `value` when it is of the receiver's kind and ignores anything else.
  virtual void OnCameraReceiveHandler(engine::Object* value) = 0;

 protected:
  ObjectReceiver() = default;
  /// Binds what is published under `_key` now, or nothing when nothing of the receiver's kind is.
  virtual void Bind() = 0;
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;

  void Enable() override;
  void Disable() override;

  std::string _key;
  engine::Ref<DataManager> _dataManager;
  bool _isConstructed = false;

 private:
  engine::Async<> SubscribeWhenConstructed();
  bool _isSubscribed = false;
};

/// Sets the world camera of a canvas to the camera published under its key.
class CameraReceiver final : public ObjectReceiver {
  DESCRIBED(CameraReceiver);

 public:
  void OnCameraReceiveHandler(engine::Object* value) override;

 protected:
  void Bind() override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  engine::Ref<engine::Canvas> _canvas;
};

/// Sets the follow target of a virtual camera to the transform published under its key.
class LookPointReceiver final : public ObjectReceiver {
  DESCRIBED(LookPointReceiver);

 public:
  void OnCameraReceiveHandler(engine::Object* value) override;

 protected:
  void Bind() override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  engine::Ref<engine::VirtualCamera> _camera;
};

}  // namespace game
