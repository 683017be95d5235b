#pragma once
#include "engine/core/describe.h"

namespace game {

/// Margins in screen pixels that markers keep from the screen's edges. Read at each call, so they follow the screen
/// size.
class IScreenLimits : public virtual engine::Described {
 public:
  virtual float DownIndent() const = 0;
  virtual float UpIndent() const = 0;
  virtual float LeftIndent() const = 0;
  virtual float RightIndent() const = 0;
};

/// Margins of fixed pixels.
class ConstScreenLimits final : public IScreenLimits {
  DESCRIBED(ConstScreenLimits);

 public:
  float DownIndent() const override { return _downIndent; }
  float UpIndent() const override { return _upIndent; }
  float LeftIndent() const override { return _leftIndent; }
  float RightIndent() const override { return _rightIndent; }

 private:
  float _downIndent = 0, _upIndent = 0, _leftIndent = 0, _rightIndent = 0;
};

/// Margins in percent of the screen's height (down, up) or width (left, right).
class RelativeScreenLimits final : public IScreenLimits {
  DESCRIBED(RelativeScreenLimits);

 public:
  static float GetIndent(float fullLength, float percent) { return percent / 100 * fullLength; }
  float DownIndent() const override;
  float UpIndent() const override;
  float LeftIndent() const override;
  float RightIndent() const override;

 private:
  float _downIndentPercent = 0, _upIndentPercent = 0, _leftIndentPercent = 0, _rightIndentPercent = 0;
};

/// Fixed pixels plus percent of the screen.
class ComplexScreenLimits final : public IScreenLimits {
  DESCRIBED(ComplexScreenLimits);

 public:
  static float GetIndent(float fullLength, float percent) {
    return RelativeScreenLimits::GetIndent(fullLength, percent);
  }
  float DownIndent() const override;
  float UpIndent() const override;
  float LeftIndent() const override;
  float RightIndent() const override;

 private:
  float _constDownIndent = 0, _constUpIndent = 0, _constLeftIndent = 0, _constRightIndent = 0;
  float _downIndentPercent = 0, _upIndentPercent = 0, _leftIndentPercent = 0, _rightIndentPercent = 0;
};

}  // namespace game
