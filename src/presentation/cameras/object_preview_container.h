#pragma once
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/transform.h"
#include "framework/assets/asset_instance.h"

namespace game {

/// A pooled preview rig: its own camera draws what stands at its spawn point into a render texture of its own, which
/// a screen shows in a raw image. Each activation makes a fresh texture; releasing the rig destroys it.
class ObjectPreviewContainer final : public SceneObjectInstance {
  DESCRIBED(ObjectPreviewContainer);

 public:
  engine::RenderTexture* RenderTexture() const { return _renderTexture.get(); }
  engine::Camera* Camera() const { return _camera.Get(); }
  engine::Transform* SpawnPoint() const { return _spawnPoint.Get(); }

  /// Clears the camera's target, destroys the texture and hands the rig back. Once released, it does nothing until
  /// it is enabled again.
  void Release() override;

 protected:
  void Enable() override;
  void Disable() override;

 private:
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Transform> _spawnPoint;
  int _textureWidth = 512;   // pixels
  int _textureHeight = 512;  // pixels
  std::unique_ptr<engine::RenderTexture> _renderTexture;
};

}  // namespace game
