/*
 * Connects the avatar manager to two interface components. AvatarImage fetches the avatar on
 * enabling and again at each change event, while SelectAvatarButtonHandler passes clicks to the
 * manager. Both subscribe in Enable and unsubscribe in Disable.
 */
#include "ui/avatar/avatar_views.h"

#include "engine/canvas/picture.h"
#include "ui/avatar/avatar_manager.h"

DESCRIBE(game::AvatarImage, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_image),
         GETTER("ShownSize", ShownSize), INJECT(Construct));
DESCRIBE(game::SelectAvatarButtonHandler, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_button),
         INJECT(Construct));

namespace game {

glm::vec2 AvatarImage::ShownSize() const {
  const engine::Image* image = _image.Get();
  return image && image->GetPicture() ? glm::vec2(image->GetPicture()->Size()) : glm::vec2(0);
}

void AvatarImage::Enable() {
  if (!_avatarManager) return;
  _avatarManager->OnAvatarChanged.Subscribe(this, &AvatarImage::HandleAvatarChanged);
  // The event reports only later changes, so the avatar already stored is fetched here.
  Refresh(WhileEnabled());
}

void AvatarImage::Disable() {
  if (_avatarManager) _avatarManager->OnAvatarChanged.Unsubscribe(this, &AvatarImage::HandleAvatarChanged);
}

void AvatarImage::HandleAvatarChanged() { Refresh(WhileEnabled()); }

engine::Async<> AvatarImage::Refresh(engine::CancelToken token) {
  std::shared_ptr<const engine::Picture> avatar = co_await _avatarManager->GetAvatar();
  // Loading can outlast the component's enabled time or the image itself, so both are tested after
  // the wait.
  if (token.IsCancelled() || !_image) co_return;
  // With no avatar, picture and colour both stay untouched, which also keeps the last avatar shown
  // if a later fetch returns none.
  if (avatar) {
    _image->SetPicture(std::move(avatar));
    _image->SetColour(glm::vec4(1));
  }
}

void SelectAvatarButtonHandler::Enable() {
  if (_button) _button->OnButtonClick.Subscribe(this, &SelectAvatarButtonHandler::HandleClick);
}

void SelectAvatarButtonHandler::Disable() {
  if (_button) _button->OnButtonClick.Unsubscribe(this, &SelectAvatarButtonHandler::HandleClick);
}

void SelectAvatarButtonHandler::HandleClick(Button*) {
  if (_avatarManager) _avatarManager->SelectAvatar();
}

}  // namespace game
