/*
 * Shows a picture behind a fixed selection and cuts out what the selection covers. The view is
 * held as a zoom and an offset in picture pixels, and the layout is worked out anew from the
 * area's current rectangle whenever it is needed. Changes to the view go through Clamp, which
 * keeps the selection covered, and then Place, which moves the images and the frame. Finish and
 * Cancel both end in Close, which hands the callback its answer.
 */
#include "engine/device/gallery/image_cropper.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/gallery/crop_frame.h"
#include "engine/scene/scene_object.h"

DESCRIBE(engine::ImageCropper, engine::Component, EDITOR_FIELD(_screen), EDITOR_FIELD(_area), EDITOR_FIELD(_image),
         EDITOR_FIELD(_background), EDITOR_FIELD(_frame), EDITOR_FIELD(_doneButton), EDITOR_FIELD(_cancelButton),
         EDITOR_FIELD(_zoomInButton), EDITOR_FIELD(_zoomOutButton), EDITOR_FIELD(_selectionFill),
         EDITOR_FIELD(_zoomStep));

namespace engine {
namespace {

struct CropperSlot {
  Ref<ImageCropper> cropper;
};

}  // namespace

// Gives null without a running engine, so it can be asked at any time.
ImageCropper* ImageCropper::Current() {
  if (!Engine::HasCurrent()) return nullptr;
  return Engine::Current().Local<CropperSlot>().cropper.Get();
}

void ImageCropper::Enable() {
  Engine::Current().Local<CropperSlot>().cropper = Ref<ImageCropper>(this);
  if (_screen && !_picture) _screen->SetActive(false);
}

void ImageCropper::Disable() {
  // Cancelling first lets the callback of an open picture still be called.
  if (_picture) Cancel();
  CropperSlot& slot = Engine::Current().Local<CropperSlot>();
  // Another cropper may have been enabled since and taken the slot; it must keep it.
  if (slot.cropper.Get() == this) slot.cropper = {};
}

void ImageCropper::Show(std::shared_ptr<Picture> picture, CropCallback callback, const CropSettings& settings) {
  // The old callback runs here, before any state of the new picture is set.
  if (_picture) Cancel();
  if (!picture || !_screen || !_area || !_image) {
    if (picture) Log::Error("[ImageCropper] The cropper has no screen, area or image to show.");
    if (callback) callback(false, std::move(picture), nullptr);
    return;
  }
  _picture = std::move(picture);
  _callback = std::move(callback);
  _settings = settings;
  const float natural = static_cast<float>(_picture->Width()) / static_cast<float>(_picture->Height());
  const float lo = _settings.selectionMinAspectRatio > 0 ? _settings.selectionMinAspectRatio : 0;
  const float hi = _settings.selectionMaxAspectRatio > 0 ? _settings.selectionMaxAspectRatio : INFINITY;
  // The selection takes the picture's own shape as far as the limits allow: a 600 x 400 picture
  // (1.5) with both limits at 1 gets a square. The inner max keeps the bounds in order for
  // std::clamp, so a minimum above the maximum wins.
  _aspect = std::clamp(natural, lo, std::max(lo, hi));
  // Without automatic zoom the whole picture starts in view, which the selection cannot leave uncovered, so it
  // starts covering the selection all the same; only the first zoom differs.
  _zoom = 1;
  _offset = glm::vec2(0);
  _taps.Reset();
  _pinchDistance = 0;
  _image->SetPicture(_picture);
  _image->SetColour(glm::vec4(1));
  if (_background) _background->SetColour(_settings.imageBackground);
  if (_frame) _frame->SetOval(_settings.ovalSelection);
  _screen->SetActive(true);
  Place();
}

// The largest rectangle of the wanted shape that fits the filled share of both sides, centred in
// the area. In a 1000 x 2000 area with fill 0.86 the room is 860 x 1720: aspect 1 gives 860 x 860,
// and aspect 0.25 is bound by height and gives 430 x 1720.
PixelRect ImageCropper::SelectionInArea() const {
  const PixelRect area = _area ? _area->LocalRect() : PixelRect{};
  const glm::vec2 room = area.Size() * _selectionFill;
  const float width = std::min(room.x, room.y * _aspect);
  const glm::vec2 size(width, width / _aspect);
  return {area.Center() - size * 0.5f, area.Center() + size * 0.5f};
}

float ImageCropper::CoverScale() const {
  if (!_picture) return 1;
  const glm::vec2 selection = SelectionInArea().Size();
  // The larger ratio covers both sides: an 860 x 860 selection over a 2000 x 1000 picture needs
  // 0.43 and 0.86, so 0.86 is taken.
  const float scale = std::max(selection.x / static_cast<float>(_picture->Width()),
                               selection.y / static_cast<float>(_picture->Height()));
  // An area without size would give 0, and other methods divide by this scale.
  return scale > 0 ? scale : 1;
}

// The offset is in picture pixels, so the picture point under the selection's centre stays there
// while zooming, unless Clamp has to move it on the way out.
void ImageCropper::SetZoom(float zoom) {
  _zoom = std::clamp(zoom, 1.0f, std::max(1.0f, _settings.maxZoom));
  Clamp();
  Place();
}

void ImageCropper::Pan(glm::vec2 screenPixels) {
  if (!_picture || !_area) return;
  // Screen pixels per unit of the area's rect: the length of its x axis on the screen.
  const float perUnit = glm::length(glm::vec2(_area->LocalToSpace()[0]));
  if (perUnit <= 0) return;
  // Screen pixels become area units and then picture pixels: at 2 screen pixels per unit and a
  // total scale of 0.5, a 30 pixel drag is 15 units, or 30 picture pixels.
  _offset += screenPixels / perUnit / (CoverScale() * _zoom);
  Clamp();
  Place();
}

void ImageCropper::Clamp() {
  if (!_picture) return;
  const float k = CoverScale() * _zoom;
  // Half the picture minus half of what the selection shows is the slack each way. For a 2000 x
  // 1000 picture under an 860 x 860 selection at zoom 1 the slack is 500 sideways and 0
  // vertically; a negative result counts as 0, which keeps the bounds in order.
  const glm::vec2 half = glm::vec2(_picture->Size()) * 0.5f - SelectionInArea().Size() / (2 * k);
  _offset = glm::clamp(_offset, -glm::max(half, glm::vec2(0)), glm::max(half, glm::vec2(0)));
}

void ImageCropper::Place() {
  if (!_picture || !_area) return;
  const PixelRect selection = SelectionInArea();
  const float k = CoverScale() * _zoom;
  const glm::vec2 size = glm::vec2(_picture->Size()) * k;
  const glm::vec2 centre = selection.Center() - _area->LocalRect().Center() + _offset * k;
  for (Image* image : {_image.Get(), _background.Get()}) {
    if (!image) continue;
    if (Rect* rect = image->GetSceneObject().GetComponent<Rect>()) {
      // With both anchors at the parent's middle, the size delta is the full size and the position
      // counts from that middle.
      rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
      rect->SetPivot(glm::vec2(0.5f));
      rect->SetAnchoredPosition(centre);
      rect->SetSizeDelta(size);
    }
  }
  if (_frame) _frame->SetSelection(selection);
}

// Inverts what Place does. With the 2000 x 1000 picture at scale 0.86, offset 0 gives x 500 to
// 1500; an offset of 100 moves the picture right, so the selection takes x 400 to 1400.
PixelRect ImageCropper::Selection() const {
  if (!_picture) return {};
  const PixelRect s = SelectionInArea();
  const float k = CoverScale() * _zoom;
  const glm::vec2 pictureCentre = s.Center() + _offset * k;
  const glm::vec2 half = glm::vec2(_picture->Size()) * 0.5f;
  // Picture pixels run down from the top row; the screen's y runs up.
  return {{(s.min.x - pictureCentre.x) / k + half.x, half.y - (s.max.y - pictureCentre.y) / k},
          {(s.max.x - pictureCentre.x) / k + half.x, half.y - (s.min.y - pictureCentre.y) / k}};
}

void ImageCropper::Tick() {
  if (!_picture) return;
  // Repeated each frame because the area's rectangle, from which the scale follows, can change
  // while the cropper is open.
  Clamp();
  Place();
  _taps.Update();
  const auto& down = _taps.Down();
  if (down.size() >= 2) {
    // Two fingers: the change of their distance zooms, the move of their middle pans.
    const float distance = glm::distance(down[0].position, down[1].position);
    // The first frame of a pinch has no earlier distance and only records one. After that, fingers
    // going from 200 to 220 apart multiply the zoom by 1.1.
    if (_pinchDistance > 0 && distance > 0) SetZoom(_zoom * distance / _pinchDistance);
    _pinchDistance = distance;
    Pan((down[0].delta + down[1].delta) * 0.5f);
  } else {
    _pinchDistance = 0;
    if (down.size() == 1 && down[0].travelled) Pan(down[0].delta);
  }
  const auto tap = _taps.Tap();
  if (!tap) return;
  SceneObject* hit =
      ScreenTaps::Hit(*tap, {_doneButton.Get(), _cancelButton.Get(), _zoomInButton.Get(), _zoomOutButton.Get()});
  // Needed before the comparisons: an unset button is null too and would match a missed tap.
  if (!hit) return;
  if (hit == _doneButton.Get())
    Finish();
  else if (hit == _cancelButton.Get())
    Cancel();
  else if (hit == _zoomInButton.Get())
    SetZoom(_zoom * _zoomStep);
  else if (hit == _zoomOutButton.Get())
    SetZoom(_zoom / _zoomStep);
}

void ImageCropper::Finish() {
  if (!_picture) return;
  const PixelRect source = Selection();
  glm::vec2 size = glm::max(glm::round(source.Size()), glm::vec2(1));
  const float longest = std::max(size.x, size.y);
  // A 2000 x 1500 cut with a limit of 1024 is scaled by 0.512 to 1024 x 768. A limit of 0 or less
  // leaves the size alone.
  if (_settings.maxCutSide > 0 && longest > static_cast<float>(_settings.maxCutSide))
    size = glm::max(glm::round(size * (static_cast<float>(_settings.maxCutSide) / longest)), glm::vec2(1));
  DecodedPicture cut =
      Resample(_picture->Data(), source, static_cast<int>(size.x), static_cast<int>(size.y), _settings.imageBackground);
  std::shared_ptr<Picture> result = std::move(cut).ToPicture();
  Close(result != nullptr, std::move(result));
}

void ImageCropper::Cancel() { Close(false, nullptr); }

// Picture and callback are moved out before the callback runs, so the cropper already counts as
// closed: the callback may open it again, and a second Close finds nothing left to call.
void ImageCropper::Close(bool success, std::shared_ptr<Picture> cut) {
  std::shared_ptr<Picture> shown = std::move(_picture);
  CropCallback callback = std::move(_callback);
  _picture.reset();
  _callback = nullptr;
  if (_image) _image->SetPicture(nullptr);
  if (_screen) _screen->SetActive(false);
  if (callback) callback(success, std::move(shown), std::move(cut));
}

}  // namespace engine
