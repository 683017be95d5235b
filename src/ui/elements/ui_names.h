#pragma once

namespace game {

/// Registry ids and layer orders that the UI code relies on; every other layer is scene data.
struct UiNames {
  /// The camera that draws the UI.
  static constexpr const char* Camera = "UI Camera";
  /// The parent under which hidden elements are parked.
  static constexpr const char* Hidden = "UI Hidden";
  /// Full screens: main menu, find match, match HUD, results.
  static constexpr int ScreensLayer = 5;
  static constexpr int CaseOpeningLayer = 9;
  static constexpr int LoadingLayer = 10;
};

}  // namespace game
