#pragma once
#include <glm/glm.hpp>

#include "engine/canvas/draw_list.h"
#include "engine/core/codec.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// The root of a tree of canvas elements, on an object that also has a Rect. Screen canvases cover the screen;
/// a world canvas is a plane of its own Rect's size, in canvas units placed by its transform. Canvases with a
/// higher sort order are drawn over, and picked before, the others.
class Canvas final : public Component {
  DESCRIBED(Canvas);

 public:
  RenderMode Mode() const { return _renderMode; }
  void SetMode(RenderMode mode) { _renderMode = mode; }
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }
  float PlaneDistance() const { return _planeDistance; }
  /// Screen pixels per canvas unit at which a world canvas rasterises its text and pictures.
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  /// Reference pixels to screen pixels, as the last layout found it.
  float ScaleFactor() const { return _scaleFactor; }
  /// The camera the canvas belongs to, set at run time by whoever binds cameras across scenes; may be none.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);

 private:
  friend class CanvasSystem;
  void Enable() override;
  void Disable() override;

  RenderMode _renderMode = RenderMode::ScreenOverlay;
  int _sortOrder = 0;
  float _planeDistance = 1;
  float _pixelsPerUnit = 1;
  float _scaleFactor = 1;
  Ref<Camera> _worldCamera;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// How a screen canvas's reference pixels map to screen pixels. With ScaleWithScreenSize and MatchWidthOrHeight the
/// scale blends, in logarithmic space, between matching the reference width (0) and the reference height (1). With
/// Expand it takes the smaller of the two, so the whole reference area fits on any screen: a portrait layout
/// matches width on a tall phone and height on a landscape window, and the canvas grows along the other axis. Shrink
/// takes the larger, so the canvas fills the screen and the reference area overhangs it along one axis: its units are
/// those a control that converts pixels by the smaller of the reference-to-screen ratios measures in.
class CanvasScaler final : public Component {
  DESCRIBED(CanvasScaler);

 public:
  float ScaleFactor(glm::vec2 screen) const;
  void SetMatch(float widthOrHeight) { _matchWidthOrHeight = widthOrHeight; }
  void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }

 private:
  ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
  ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  glm::vec2 _referenceResolution{1080, 1920};
  float _matchWidthOrHeight = 0;
  float _scaleFactor = 1;  // for ConstantPixelSize
};

template <>
struct EnumNames<RenderMode> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<RenderMode, const char*> kValues[] = {{RenderMode::ScreenOverlay, "ScreenOverlay"},
                                                                   {RenderMode::ScreenCamera, "ScreenCamera"},
                                                                   {RenderMode::World, "World"}};
};
template <>
struct EnumNames<ScreenMatchMode> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<ScreenMatchMode, const char*> kValues[] = {
      {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
      {ScreenMatchMode::Expand, "Expand"},
      {ScreenMatchMode::Shrink, "Shrink"}};
};
template <>
struct EnumNames<ScaleMode> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<ScaleMode, const char*> kValues[] = {
      {ScaleMode::ConstantPixelSize, "ConstantPixelSize"}, {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};

}  // namespace engine
