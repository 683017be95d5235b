#pragma once
#include <memory>
#include <string>

#include "engine/core/async.h"
#include "engine/core/describe.h"
#include "engine/scene/component.h"

namespace engine {
class GalleryPicker;
class Image;
class Picture;
}  // namespace engine

namespace game {

class Button;
class DataManager;

/// How much a picture is scaled down before it is shown: 1 while its longer side is below 500 px, else that side
/// divided by 500, in whole numbers (999 gives 1, 1000 gives 2, 4000 gives 8).
struct TextureCompressionRate {
  static int TextureCompressionRatio(int width, int height);
};

/// The gallery sample: a button opens the picker, and the chosen picture is loaded, scaled down when large, and
/// shown in an image. Without a picker set in the scene it uses the one the game publishes.
class AddImage final : public engine::Component {
  DESCRIBED(AddImage);

 public:
  void Construct(DataManager& dataManager);
  void OnPressShowPicker();
  /// Whether a picture has been shown.
  bool Shown() const { return texture != nullptr; }
  /// Reads, decodes and scales the picture, then shows it; a picture that cannot be read is logged and not shown.
  engine::Async<> LoadImage(std::string path, engine::Ref<engine::Image> output);

 protected:
  void Awake() override;
  void Enable() override;
  void Disable() override;

 private:
  void OnPickerCompleted(std::string path);
  void OnShowClicked(Button*) { OnPressShowPicker(); }

  engine::Ref<engine::GalleryPicker> imagePicker;
  engine::Ref<engine::Image> ssImage;
  engine::Ref<Button> _showButton;
  std::shared_ptr<const engine::Picture> texture;  // the last picture shown
  engine::Ref<engine::GalleryPicker> _listened;    // the picker whose completion this listens to
};

}  // namespace game
