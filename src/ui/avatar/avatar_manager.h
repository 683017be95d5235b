#pragma once
#include <memory>
#include <string>

#include "engine/canvas/picture.h"
#include "engine/core/async.h"
#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "engine/device/gallery/image_cropper.h"
#include "framework/composition/installer.h"

namespace engine {
class GalleryPicker;
}

namespace game {

class DataManager;

/// The player's avatar: a picture from the gallery, cut to a square under an oval frame, kept as a 384 x 384 PNG
/// ("avatar.png") in the data folder and handed out as a picture. The gallery picker lives in a scene and is found
/// in the data registry under `ImagePicker`; the cropper is the engine's current one.
class AvatarManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(AvatarManager);

 public:
  static constexpr const char* AvatarName = "avatar.png";
  static constexpr int AvatarSize = 384;  // pixels on a side
  static constexpr const char* ImagePickerKey = "ImagePicker";

  /// Raised after a new avatar has been stored, and only then.
  engine::Event<> OnAvatarChanged;

  void Construct(DataManager& dataManager);
  ~AvatarManager() override;
  /// Finds the picker and starts loading the stored avatar.
  void Initialize() override;

  /// Opens the gallery picker; the chosen picture then goes through the cropper.
  void SelectAvatar();
  /// The stored avatar, or none when there is none or it cannot be read.
  engine::Async<std::shared_ptr<const engine::Picture>> GetAvatar();

  /// The picture in a PNG or JPEG file, or none: silently when there is no file, with an error when it cannot be
  /// read. Large pictures are scaled down to what the cropper can show.
  engine::Async<std::shared_ptr<engine::Picture>> TryLoadTexture(std::string imagePath);
  /// Scales the picture to the avatar's size and writes it as PNG to `path`; false when there was no picture or
  /// the write failed, and the stored avatar is then unchanged.
  engine::Async<bool> SaveImage(std::shared_ptr<engine::Picture> imageToSave, std::string path);

  const std::string& SavePath() const { return _savePath; }
  const engine::CropSettings& CropSettings() const { return _cropSettings; }

  void HandleImagePickerUpdated(engine::Object* picker);
  void HandleImageCompleted(std::string path);
  void HandleImageCropped(bool success, std::shared_ptr<engine::Picture> shown,
                          std::shared_ptr<engine::Picture> cropped);

 private:
  /// Decodes the file, scaled down like gallery pictures; no picture, with the reason, when it cannot be read.
  engine::Async<engine::DecodedPicture> ReadPicture(std::string imagePath);
  engine::Async<> LoadSelection(std::string path);
  engine::Async<> StoreCropped(std::shared_ptr<engine::Picture> cropped);
  void Hold(engine::GalleryPicker* picker);

  DataManager* _dataManager = nullptr;
  std::string _savePath;
  engine::Ref<engine::GalleryPicker> _imagePicker;
  std::shared_ptr<const engine::Picture> _currentAvatar;
  std::shared_ptr<engine::Picture> _tempAvatarTexture;  // the gallery picture while it is being cropped
  engine::CropSettings _cropSettings;
  bool _loadingAvatar = false;  // the stored avatar is being read
  bool _selecting = false;      // the picker is open for an avatar
};

/// Registers the avatar manager as an entry point.
class AvatarManagerInstaller final : public Installer {
  DESCRIBED(AvatarManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
};

}  // namespace game
