#pragma once
#include "engine/device/gallery/gallery_picker.h"
#include "framework/data/data_provider.h"

namespace game {

using GalleryPickerDataProvider = DataProvider<engine::GalleryPicker>;

/// Publishes the scene's gallery picker for the avatar manager, under the id `ImagePicker`.
class ImagePickerProvider final : public GalleryPickerDataProvider {
  DESCRIBED(ImagePickerProvider);
};

}  // namespace game
