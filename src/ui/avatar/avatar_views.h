#pragma once
#include <memory>

#include "engine/canvas/image.h"
#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "ui/elements/button.h"

namespace game {

class AvatarManager;

/// Shows the player's avatar in an image while enabled, following each new one; without an avatar the image keeps
/// its own sprite.
class AvatarImage final : public engine::Component {
  DESCRIBED(AvatarImage);

 public:
  void Construct(AvatarManager& avatarManager) { _avatarManager = &avatarManager; }
  /// The size of the avatar picture shown, in pixels; zero while the image shows its own sprite.
  glm::vec2 ShownSize() const;

 private:
  void Enable() override;
  void Disable() override;
  void HandleAvatarChanged();
  engine::Async<> Refresh(engine::CancelToken token);

  engine::Ref<engine::Image> _image;
  AvatarManager* _avatarManager = nullptr;
};

/// Starts the avatar selection when its button is clicked.
class SelectAvatarButtonHandler final : public engine::Component {
  DESCRIBED(SelectAvatarButtonHandler);

 public:
  void Construct(AvatarManager& avatarManager) { _avatarManager = &avatarManager; }

 private:
  void Enable() override;
  void Disable() override;
  void HandleClick(Button* button);

  engine::Ref<Button> _button;
  AvatarManager* _avatarManager = nullptr;
};

}  // namespace game
