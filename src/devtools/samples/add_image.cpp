/*
 * Carries a picture from the gallery to an image on screen. A button click opens the picker, the
 * picker's completion hands over a path, and LoadImage reads, decodes, shrinks and shows the file.
 * Construct and Awake fill in references that the scene left empty; Enable and Disable pair the
 * subscriptions.
 */
#include "devtools/samples/add_image.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/picture.h"
#include "engine/core/log.h"
#include "engine/device/file_writer.h"
#include "engine/device/gallery/gallery_picker.h"
#include "engine/scene/scene_object.h"
#include "framework/data/data_manager.h"
#include "ui/elements/button.h"

namespace game {
namespace {

constexpr int kLargestUnscaled = 500;  // px

}  // namespace

int TextureCompressionRate::TextureCompressionRatio(int width, int height) {
  const int longer = std::max(width, height);
  // Whole-number division never takes the longer side below 500 px, though it can stay above: 1300
  // gives 2 and so 650 px, while 999 is left as it is.
  return longer < kLargestUnscaled ? 1 : longer / kLargestUnscaled;
}

void AddImage::Construct(DataManager& dataManager) {
  if (!imagePicker.Get()) imagePicker = dataManager.GetData<engine::GalleryPicker>("ImagePicker");
}

void AddImage::Awake() {
  if (!ssImage.Get()) ssImage = GetComponent<engine::Image>();
}

void AddImage::Enable() {
  if (engine::GalleryPicker* picker = imagePicker.Get()) {
    picker->onCompleted.Subscribe(this, &AddImage::OnPickerCompleted);
    // Remembered so that Disable unsubscribes from this same picker even if imagePicker has been
    // changed in the meantime.
    _listened = picker;
  }
  if (Button* button = _showButton.Get()) button->OnButtonClick.Subscribe(this, &AddImage::OnShowClicked);
}

void AddImage::Disable() {
  if (engine::GalleryPicker* picker = _listened.Get())
    picker->onCompleted.Unsubscribe(this, &AddImage::OnPickerCompleted);
  _listened = nullptr;
  if (Button* button = _showButton.Get()) button->OnButtonClick.Unsubscribe(this, &AddImage::OnShowClicked);
}

void AddImage::OnPressShowPicker() {
  if (engine::GalleryPicker* picker = imagePicker.Get()) picker->Show("Select Image");
}

void AddImage::OnPickerCompleted(std::string path) {
  // An empty path is dropped without a load or a warning.
  if (!path.empty()) LoadImage(std::move(path), ssImage);
}

// The parameters are taken by value because the routine outlives the call that starts it.
engine::Async<> AddImage::LoadImage(std::string path, engine::Ref<engine::Image> output) {
  co_await engine::NextFrame();  // a frame-stepped routine, as the picker's completion arrives mid-frame
  const std::optional<std::string> bytes = engine::FileWriter::Read(path);
  engine::DecodedPicture decoded = bytes ? engine::DecodePicture(*bytes) : engine::DecodedPicture{};
  // Unread bytes are tested first, since the placeholder decode result need not carry an error.
  if (!bytes || !decoded.error.empty()) {
    engine::Log::Warning("[AddImage] Cannot show " + path + ": " + (bytes ? decoded.error : "it cannot be read"));
    co_return;
  }
  std::shared_ptr<engine::Picture> picture = std::move(decoded).ToPicture();
  // For 2600 x 3 the divisor is 5, and the size becomes 520 x 1, as 3 / 5 would round to 0.
  const int f = TextureCompressionRate::TextureCompressionRatio(picture->Width(), picture->Height());
  // A very thin picture (2600 x 3) keeps a pixel across rather than shrinking to nothing.
  if (f > 1) picture = engine::Resized(*picture, std::max(1, picture->Width() / f), std::max(1, picture->Height() / f));
  if (!picture) {
    engine::Log::Warning("[AddImage] Cannot show " + path + ": it cannot be scaled down");
    co_return;
  }
  texture = picture;
  // The reference is resolved only now, as the image may have gone during the wait.
  if (engine::Image* image = output.Get()) image->SetPicture(picture);
}

}  // namespace game

DESCRIBE(game::AddImage, engine::Component, EDITOR_FIELD(imagePicker), EDITOR_FIELD(ssImage), EDITOR_FIELD(_showButton),
         GETTER("Shown", Shown), INJECT(Construct), NAMESPACE("Implementations.Samples"));
