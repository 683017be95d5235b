#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/core/async.h"
#include "engine/core/cancel.h"
#include "engine/core/curve.h"
#include "framework/assets/asset_instance.h"

namespace game {

/// One flying icon of a burst: it spins while enabled and, when told, flies to its target and vanishes there.
/// Positions are in the burst's rectangle, reference pixels from its pivot.
class CurrencyImage final : public engine::Component {
  DESCRIBED(CurrencyImage);

 public:
  /// Shows the sprite (a content id) and aims at a point on the screen.
  void Initialize(std::string sprite, glm::vec2 targetScreen);
  /// Stands the icon at a point of the burst's rectangle.
  void PlaceAt(glm::vec2 local);
  glm::vec2 Position() const;
  /// Flies to the target in 0.4 to 0.6 s of unscaled time, hides the image there, then calls back once.
  engine::Async<> Move(std::function<void()> callBack);
  engine::Rect* RectTransform() const { return _rectTransform.Get(); }
  /// Where it flies, in screen pixels.
  glm::vec2 Target() const { return _targetPosition; }

 protected:
  void Enable() override;
  void Tick() override;

 private:
  engine::Ref<engine::Rect> _rectTransform;
  engine::Ref<engine::Image> _image;
  float _speed = 0;              // spin, degrees per second of unscaled time
  glm::vec2 _targetPosition{0};  // screen pixels
};

/// A pooled burst of up to ten item icons: they pop up around the start, then fly to the counter. Decoration only.
class CurrencyAnimation final : public engine::Component, public IAssetInstance {
  DESCRIBED(CurrencyAnimation);

 public:
  static constexpr int32_t MaxIcons = 10;

  const std::string& AssetGUID() const override { return _assetGUID; }
  void SetAssetGUID(std::string guid) override { _assetGUID = std::move(guid); }
  engine::SceneObject& AssetObject() override { return GetSceneObject(); }
  engine::Event<IAssetInstance*>& OnReleased() override { return _onReleased; }

  /// Starts a burst of `amount` icons (at most ten; none for 0 or less) from the centre of `startRect`, or of the
  /// burst itself when there is none, to a point on the screen.
  void Initialize(std::string sprite, int32_t amount, engine::Rect* startRect, glm::vec2 targetScreen);
  const std::vector<engine::Ref<CurrencyImage>>& Images() const { return _currencyImagesList; }
  /// Hands the burst back without playing it.
  void Release() { _onReleased.Raise(this); }

 protected:
  void Disable() override;

 private:
  engine::Async<> PopUpAnimation(engine::CancelToken token);
  void PlaceIcons();

  engine::Ref<CurrencyImage> _currencyImageTemplate;
  engine::Ref<engine::CanvasGroup> _alphaGroup;
  engine::Curve _animationCurve;  // pop-up progress 0..1 to the icons' scale
  std::vector<engine::Ref<CurrencyImage>> _currencyImagesList;
  std::vector<glm::vec2> _offsets;  // each icon's random offset from the start, reference pixels
  glm::vec2 _startScreen{0};
  bool _hasStart = false;
  int32_t _moveCompleteCount = 0;
  engine::CancelSource _popUp;
  std::string _assetGUID;
  engine::Event<IAssetInstance*> _onReleased;
};

/// The centre of a rectangle on the screen, as last laid out.
glm::vec2 ScreenCentre(const engine::Rect& rect);

}  // namespace game
