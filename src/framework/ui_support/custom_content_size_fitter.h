#pragma once
#include "engine/canvas/layout.h"
#include "engine/canvas/rect.h"

namespace game {

/// A content size fitter that cuts the fitted size down to a maximum width and height, each when its limit is on.
class CustomContentSizeFitter final : public engine::ContentSizeFitter {
  DESCRIBED(CustomContentSizeFitter);

 public:
  bool LimitWidth() const { return _limitWidth; }
  void SetLimitWidth(bool value) { Change(_limitWidth, value); }
  float MaxWidth() const { return _maxWidth; }
  void SetMaxWidth(float value) { Change(_maxWidth, value); }
  bool LimitHeight() const { return _limitHeight; }
  void SetLimitHeight(bool value) { Change(_limitHeight, value); }
  float MaxHeight() const { return _maxHeight; }
  void SetMaxHeight(float value) { Change(_maxHeight, value); }

  /// Lays out both axes now.
  void ForceRebuild();
  /// The base fitter's pass, then the clamp.
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  void RefreshSize();
  void RefreshWidth();
  void RefreshHeight();

 private:
  /// Stores a differing value and lays out again; an equal one changes nothing.
  template <typename T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    SetLayoutHorizontal();
    SetLayoutVertical();
  }
  /// The size the rectangle has with its current size delta, before the next placement computes it.
  glm::vec2 CurrentSize() const;

  bool _limitWidth = false;
  bool _limitHeight = false;
  float _maxWidth = 500;  // UI units
  float _maxHeight = 500;
  engine::Ref<engine::Rect> _rect;
};

}  // namespace game
