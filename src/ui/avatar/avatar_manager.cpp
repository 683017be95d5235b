#include "ui/avatar/avatar_manager.h"

#include <filesystem>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/file_writer.h"
#include "engine/device/gallery/gallery.h"
#include "engine/device/gallery/gallery_picker.h"
#include "framework/data/data_manager.h"
#include "framework/database/save_key.h"

namespace game {
namespace {

/// Gallery pictures are scaled down on loading to a size the cropper shows sharply and cuts quickly.
constexpr int kLargestLoadedSide = 2048;

}  // namespace

void AvatarManager::Construct(DataManager& dataManager) {
  _dataManager = &dataManager;
  _savePath = (std::filesystem::path(engine::Engine::Current().Options().dataDir) / AvatarName).string();
  _cropSettings.ovalSelection = true;
  _cropSettings.selectionMinAspectRatio = 1;
  _cropSettings.selectionMaxAspectRatio = 1;
  _cropSettings.imageBackground = glm::vec4(0.5f, 0.5f, 0.5f, 1);
  // The cut comes back at the avatar's size already, which spares the main thread a large intermediate picture.
  _cropSettings.maxCutSide = AvatarSize;
}

AvatarManager::~AvatarManager() { Hold(nullptr); }

void AvatarManager::Initialize() {
  Hold(_dataManager->GetData<engine::GalleryPicker>(ImagePickerKey, this, &AvatarManager::HandleImagePickerUpdated));
  GetAvatar();
}

void AvatarManager::HandleImagePickerUpdated(engine::Object* picker) {
  Hold(dynamic_cast<engine::GalleryPicker*>(picker));
}

void AvatarManager::Hold(engine::GalleryPicker* picker) {
  if (engine::GalleryPicker* held = _imagePicker.Get())
    held->onCompleted.Unsubscribe(this, &AvatarManager::HandleImageCompleted);
  _imagePicker = engine::Ref<engine::GalleryPicker>(picker);
  if (picker) picker->onCompleted.Subscribe(this, &AvatarManager::HandleImageCompleted);
}

void AvatarManager::SelectAvatar() {
  // Reading the gallery needs no permission on this platform, so there is none to ask for.
  engine::GalleryPicker* picker = _imagePicker.Get();
  if (!picker) {
    engine::Log::Warning("[AvatarManager] No image picker to select an avatar with.");
    return;
  }
  _selecting = true;
  picker->Show("Select Image");
}

void AvatarManager::HandleImageCompleted(std::string path) {
  // The picker is shared: a picture chosen for someone else is not an avatar.
  if (!std::exchange(_selecting, false)) return;
  LoadSelection(std::move(path));
}

engine::Async<> AvatarManager::LoadSelection(std::string path) {
  _tempAvatarTexture.reset();
  _tempAvatarTexture = co_await TryLoadTexture(path);
  if (!_tempAvatarTexture) {
    engine::Log::Warning("[AvatarManager] No avatar selected!");
    co_return;
  }
  engine::ImageCropper* cropper = engine::ImageCropper::Current();
  if (!cropper) {
    _tempAvatarTexture.reset();
    engine::Log::Warning("[AvatarManager] cropping failed.");
    co_return;
  }
  engine::Ref<AvatarManager> self(this);
  cropper->Show(
      _tempAvatarTexture,
      [self](bool success, std::shared_ptr<engine::Picture> shown, std::shared_ptr<engine::Picture> cropped) {
        if (AvatarManager* manager = self.Get()) manager->HandleImageCropped(success, shown, cropped);
      },
      _cropSettings);
}

void AvatarManager::HandleImageCropped(bool success, std::shared_ptr<engine::Picture> shown,
                                       std::shared_ptr<engine::Picture> cropped) {
  if (_tempAvatarTexture == shown) _tempAvatarTexture.reset();
  shown.reset();
  if (!success) {
    engine::Log::Warning("[AvatarManager] cropping failed.");
    return;
  }
  StoreCropped(std::move(cropped));
}

engine::Async<> AvatarManager::StoreCropped(std::shared_ptr<engine::Picture> cropped) {
  // Announced only when the new avatar is stored: a missing cut or a failed write leaves the old one in place.
  if (co_await SaveImage(std::move(cropped), _savePath)) OnAvatarChanged.Raise();
}

engine::Async<bool> AvatarManager::SaveImage(std::shared_ptr<engine::Picture> imageToSave, std::string path) {
  if (!imageToSave) {
    engine::Log::Warning("[AvatarManager] No image to save.");
    co_return false;
  }
  std::shared_ptr<engine::Picture> avatar = engine::Resized(*imageToSave, AvatarSize, AvatarSize);
  // Picked under an oval frame, the avatar is kept as that oval, so the round badges that show it have no corners.
  if (avatar) avatar = engine::OvalCut(*avatar);
  imageToSave.reset();
  const std::string bytes = avatar ? engine::EncodePng(*avatar) : std::string();
  if (bytes.empty()) {
    engine::Log::Error("[AvatarManager] The avatar cannot be encoded as PNG.");
    co_return false;
  }
  try {
    // Whole or not at all: the writer replaces the old file only once the new one is safely written.
    co_await engine::Engine::Current().files().Write(path, bytes);
  } catch (const std::exception& e) {
    engine::Log::Error("[AvatarManager] The avatar cannot be written to {}: {}", path, e.what());
    co_return false;
  }
  if (path == _savePath) _currentAvatar = std::move(avatar);
  co_return true;
}

engine::Async<std::shared_ptr<const engine::Picture>> AvatarManager::GetAvatar() {
  if (_currentAvatar) co_return _currentAvatar;
  // One read of the file at a time: a caller that comes while it runs gets its outcome.
  if (_loadingAvatar) {
    co_await engine::WaitUntil([this] { return !_loadingAvatar; });
    co_return _currentAvatar;
  }
  _loadingAvatar = true;
  std::error_code ec;
  const bool stored = std::filesystem::exists(_savePath, ec);
  engine::DecodedPicture decoded;
  if (stored) decoded = co_await ReadPicture(_savePath);
  _loadingAvatar = false;
  // A selection stored while the file was read is newer than what was read.
  if (_currentAvatar) co_return _currentAvatar;
  if (!stored) co_return nullptr;
  if (decoded.rgba.empty()) {
    // A damaged avatar is set aside in one line, so it is reported once and the next selection starts clean.
    const std::string aside = SaveKey::MoveAside(_savePath, ec);
    if (aside.empty()) {
      engine::Log::Error("[AvatarManager] The saved avatar cannot be read ({}) nor moved aside: {}", decoded.error,
                         ec.message());
    } else {
      engine::Log::Error("[AvatarManager] The saved avatar cannot be read ({}); moved aside to {}", decoded.error,
                         aside);
    }
    co_return nullptr;
  }
  _currentAvatar = std::move(decoded).ToPicture();
  co_return _currentAvatar;
}

engine::Async<engine::DecodedPicture> AvatarManager::ReadPicture(std::string imagePath) {
  engine::PictureLimits limits;
  limits.shrinkTo = kLargestLoadedSide;
  co_return co_await engine::ReadPictureAsync(imagePath, limits);
}

engine::Async<std::shared_ptr<engine::Picture>> AvatarManager::TryLoadTexture(std::string imagePath) {
  std::error_code ec;
  if (!std::filesystem::exists(imagePath, ec)) co_return nullptr;
  engine::DecodedPicture decoded = co_await ReadPicture(imagePath);
  if (decoded.rgba.empty()) {
    engine::Log::Error("[{}] Failed to load image from: {}. {}", "AvatarManager", imagePath, decoded.error);
    co_return nullptr;
  }
  co_return std::move(decoded).ToPicture();
}

void AvatarManagerInstaller::Install(engine::Container& builder) { builder.Register<AvatarManager>().AsEntryPoint(); }

}  // namespace game

DESCRIBE(game::AvatarManager, engine::Object, NAMESPACE("Implementations.UI"), INJECT(Construct));
DESCRIBE(game::AvatarManagerInstaller, game::Installer, NAMESPACE("Implementations.UI"));
