/*
 * Computes marker margins in pixels from percentages of the current screen size, with or without a
 * fixed part added; the percentages go through the same GetIndent formula.
 */
#include "ui/markers/screen_limits.h"

#include "ui/markers/visibility_handler.h"

namespace game {

// Vertical margins take the screen's height and horizontal ones its width: 5 percent of 1080 is 54
// pixels down, 5 percent of 1920 is 96 left.
float RelativeScreenLimits::DownIndent() const { return GetIndent(ScreenSize().y, _downIndentPercent); }
float RelativeScreenLimits::UpIndent() const { return GetIndent(ScreenSize().y, _upIndentPercent); }
float RelativeScreenLimits::LeftIndent() const { return GetIndent(ScreenSize().x, _leftIndentPercent); }
float RelativeScreenLimits::RightIndent() const { return GetIndent(ScreenSize().x, _rightIndentPercent); }

float ComplexScreenLimits::DownIndent() const {
  // The fixed part is not scaled with the screen: 10 pixels plus 5 percent give 64 at a height of
  // 1080 and 118 at 2160.
  return _constDownIndent + GetIndent(ScreenSize().y, _downIndentPercent);
}
float ComplexScreenLimits::UpIndent() const { return _constUpIndent + GetIndent(ScreenSize().y, _upIndentPercent); }
float ComplexScreenLimits::LeftIndent() const {
  return _constLeftIndent + GetIndent(ScreenSize().x, _leftIndentPercent);
}
float ComplexScreenLimits::RightIndent() const {
  return _constRightIndent + GetIndent(ScreenSize().x, _rightIndentPercent);
}

}  // namespace game

DESCRIBE(game::IScreenLimits, engine::Described, NAMESPACE("UI.Markers"));
DESCRIBE(game::ConstScreenLimits, game::IScreenLimits, FIELD(_downIndent), FIELD(_upIndent), FIELD(_leftIndent),
         FIELD(_rightIndent), NAMESPACE("UI.Markers"));
DESCRIBE(game::RelativeScreenLimits, game::IScreenLimits, FIELD(_downIndentPercent), FIELD(_upIndentPercent),
         FIELD(_leftIndentPercent), FIELD(_rightIndentPercent), NAMESPACE("UI.Markers"));
DESCRIBE(game::ComplexScreenLimits, game::IScreenLimits, FIELD(_constDownIndent), FIELD(_constUpIndent),
         FIELD(_constLeftIndent), FIELD(_constRightIndent), FIELD(_downIndentPercent), FIELD(_upIndentPercent),
         FIELD(_leftIndentPercent), FIELD(_rightIndentPercent), NAMESPACE("UI.Markers"));
