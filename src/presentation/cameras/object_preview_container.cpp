/*
 * Ties a render texture's life to one activation of a pooled rig: Enable makes it and Release,
 * also reached through Disable, destroys it, with the texture pointer telling whether there is
 * still something to release.
 */
#include "presentation/cameras/object_preview_container.h"

#include <algorithm>

#include "framework/assets/contracts.h"

namespace game {

void ObjectPreviewContainer::Enable() {
  SceneObjectInstance::Enable();
  _renderTexture = std::make_unique<engine::RenderTexture>(std::max(1, _textureWidth), std::max(1, _textureHeight));
  if (_camera) _camera->SetTarget(_renderTexture.get());
}

void ObjectPreviewContainer::Release() {
  if (!_renderTexture) return;
  // Cleared first, so that the camera is not left pointing at a destroyed texture.
  if (_camera) _camera->SetTarget(nullptr);
  _renderTexture.reset();
  SceneObjectInstance::Release();
}

void ObjectPreviewContainer::Disable() {
  Release();
  SceneObjectInstance::Disable();
}

}  // namespace game

DESCRIBE(game::ObjectPreviewContainer, game::SceneObjectInstance, NAMESPACE("Implementations.Cameras"),
         EDITOR_FIELD(_camera), EDITOR_FIELD(_spawnPoint), EDITOR_FIELD(_textureWidth), EDITOR_FIELD(_textureHeight));
DESCRIBE_ASSET_CONTRACTS(ObjectPreview, game::ObjectPreviewContainer);
