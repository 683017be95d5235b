#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/canvas/picture.h"
#include "engine/core/object.h"
#include "engine/device/gallery/screen_taps.h"
#include "engine/scene/component.h"

namespace engine {

class Image;
class Rect;
class SceneObject;
class CropFrame;

/// How the cropper frames and cuts a picture.
struct CropSettings {
  bool ovalSelection = false;         // an oval frame over the selection; the cut is still its whole rectangle
  bool autoZoom = true;               // start zoomed so the picture just covers the selection
  float selectionMinAspectRatio = 0;  // width / height of the selection; 0 leaves that end free
  float selectionMaxAspectRatio = 0;
  glm::vec4 imageBackground{0};  // shown behind the picture and laid under its transparent pixels in the cut
  float maxZoom = 8;             // times the zoom at which the picture covers the selection
  int maxCutSide = 1024;         // pixels; a larger cut is scaled down to this
};

/// Called once when the cropper closes: whether a cut was made, the picture that was shown, and the cut.
using CropCallback =
    std::function<void(bool success, std::shared_ptr<Picture> shown, std::shared_ptr<Picture> cropped)>;

/// The image cropper: shows a picture under a fixed selection frame, on its own canvas over everything else. One
/// finger drags the picture, two pinch to zoom, and the zoom buttons step it; the picture always covers the
/// selection. Done cuts the selection out; Cancel gives up.
///
/// The screen is content: `_screen` is shown while open, `_image` shows the picture inside `_area` (its rect is moved
/// and sized here), `_frame` dims all but the selection, and the four buttons are tap targets.
class ImageCropper final : public Component {
  DESCRIBED(ImageCropper);

 public:
  /// The cropper of the running world that was enabled last, or none.
  static ImageCropper* Current();

  /// Opens the cropper on `picture`. A cropper that is open already gives up its picture first.
  void Show(std::shared_ptr<Picture> picture, CropCallback callback, const CropSettings& settings);
  bool IsOpen() const { return _picture != nullptr; }

  /// The selection in the picture's own pixels (y down from the top row), as a cut would take it.
  PixelRect Selection() const;
  /// Zoom relative to the picture just covering the selection (1), kept within 1 and the settings' maximum.
  float Zoom() const { return _zoom; }
  void SetZoom(float zoom);
  /// Moves the picture by screen pixels (y up), as far as it still covers the selection.
  void Pan(glm::vec2 screenPixels);
  /// Cuts the selection and closes with success; what Done does.
  void Finish();
  /// Closes without a cut; what Cancel does.
  void Cancel();

 private:
  void Enable() override;
  void Disable() override;
  void Tick() override;

  void Close(bool success, std::shared_ptr<Picture> cut);
  /// The selection in the area's own units.
  PixelRect SelectionInArea() const;
  float CoverScale() const;  // area units per picture pixel at zoom 1
  void Clamp();
  void Place();

  Ref<SceneObject> _screen;
  Ref<Rect> _area;  // where the selection sits, centred; the frame's own rect
  Ref<Image> _image;
  Ref<Image> _background;  // behind the picture, in the settings' background colour
  Ref<CropFrame> _frame;
  Ref<SceneObject> _doneButton;
  Ref<SceneObject> _cancelButton;
  Ref<SceneObject> _zoomInButton;
  Ref<SceneObject> _zoomOutButton;
  float _selectionFill = 0.86f;  // the selection's share of the area's shorter side
  float _zoomStep = 1.25f;

  std::shared_ptr<Picture> _picture;
  CropCallback _callback;
  CropSettings _settings;
  float _zoom = 1;
  glm::vec2 _offset{0};  // picture centre minus selection centre, in picture pixels, y up
  float _aspect = 1;     // the selection's width / height
  ScreenTaps _taps;
  float _pinchDistance = 0;
};

}  // namespace engine
