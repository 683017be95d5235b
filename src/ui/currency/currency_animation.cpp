/*
 * Plays a burst of icons that fades in around a start point, then flies to a point on the screen.
 * Initialize clones the icons and starts PopUpAnimation, which lays them out each frame, sends
 * them off and waits until their callbacks are counted. It then deactivates the object, and
 * Disable hands the burst back and destroys the clones. Both end points are kept in screen pixels
 * and converted to local units when used.
 */
#include "ui/currency/currency_animation.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/world.h"
#include "framework/assets/contracts.h"

DESCRIBE(game::CurrencyImage, engine::Component, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_rectTransform),
         EDITOR_FIELD(_image));
DESCRIBE(game::CurrencyAnimation, engine::Component, NAMESPACE("Implementations.UI"), INTERFACE(game::IAssetInstance),
         EDITOR_FIELD(_currencyImageTemplate), EDITOR_FIELD(_alphaGroup), EDITOR_FIELD(_animationCurve));

namespace game {
namespace {

float UnscaledDelta() { return engine::Engine::Current().time.UnscaledDeltaTime(); }

/// 3t² − 2t³: eases in and out between 0 and 1.
float SmoothStep(float t) { return t * t * (3 - 2 * t); }

engine::Rect* ParentRect(const engine::Component& component) {
  engine::SceneObject* parent = component.GetSceneObject().Parent();
  return parent ? parent->GetComponent<engine::Rect>() : nullptr;
}

}  // namespace

// Averaging the corners gives the middle wherever the pivot lies: min (-20, 0) and max (80, 40)
// give (30, 20) before the conversion.
glm::vec2 ScreenCentre(const engine::Rect& rect) {
  const engine::PixelRect local = rect.LocalRect();
  return rect.LocalToScreen((local.min + local.max) * 0.5f);
}

void CurrencyImage::Initialize(std::string sprite, glm::vec2 targetScreen) {
  if (_image) _image->SetSprite(std::move(sprite));
  _targetPosition = targetScreen;
}

void CurrencyImage::PlaceAt(glm::vec2 local) {
  if (!_rectTransform) return;
  // Anchored at the parent's pivot, the anchored position is the point in the parent's own units.
  if (engine::Rect* parent = ParentRect(*this)) _rectTransform->SetAnchors(parent->Pivot(), parent->Pivot());
  _rectTransform->SetAnchoredPosition(local);
}

glm::vec2 CurrencyImage::Position() const { return _rectTransform ? _rectTransform->AnchoredPosition() : glm::vec2(0); }

void CurrencyImage::Enable() {
  // Move hides the image when a flight ends, so enabling has to show it again.
  if (_image) _image->SetEnabled(true);
  auto& random = engine::Engine::Current().random;
  GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(random.Range(0.0f, 360.0f)), glm::vec3(0, 0, 1)));
  const float rate = random.Range(30.0f, 50.0f);
  // The sign is drawn apart from the rate, which keeps the spin at 30 to 50 degrees per second
  // either way and never near a standstill: rate 40 with a draw of -0.2 gives -40.
  _speed = random.Range(-1.0f, 1.0f) >= 0 ? rate : -rate;
}

void CurrencyImage::Tick() {
  engine::Transform& transform = GetTransform();
  transform.SetLocalRotation(transform.LocalRotation() *
                             glm::angleAxis(glm::radians(_speed * UnscaledDelta()), glm::vec3(0, 0, 1)));
}

engine::Async<> CurrencyImage::Move(std::function<void()> callBack) {
  const float duration = 0.5f + engine::Engine::Current().random.Range(-0.1f, 0.1f);
  float time = duration;
  const glm::vec2 start = Position();
  while (time > 0) {
    // Worked out anew each frame, so the flight follows changes in the parent's rectangle. Without
    // a parent rectangle or a conversion the target equals the start, and the icon stands there
    // for that frame.
    glm::vec2 target = start;
    if (engine::Rect* parent = ParentRect(*this))
      if (auto local = parent->ScreenToLocal(_targetPosition)) target = *local;
    // The time runs down, so the eased share runs up: with three quarters of the time left,
    // SmoothStep gives about 0.84 and the icon has covered 0.16 of the way.
    const float a = std::clamp(1 - SmoothStep(std::clamp(time / duration, 0.0f, 1.0f)), 0.0f, 1.0f);
    PlaceAt(start + (target - start) * a);
    time -= UnscaledDelta();
    co_await engine::NextFrame();
  }
  if (_image) _image->SetEnabled(false);
  if (callBack) callBack();
}

void CurrencyAnimation::Initialize(std::string sprite, int32_t amount, engine::Rect* startRect,
                                   glm::vec2 targetScreen) {
  _popUp.Renew();
  _hasStart = startRect != nullptr;
  if (startRect) _startScreen = ScreenCentre(*startRect);
  PopUpAnimation(_popUp.Token());
  // The pop-up is started before this test, so a burst without icons still runs its fade, has no
  // callbacks to wait for and then releases itself.
  if (amount <= 0 || !_currencyImageTemplate) return;
  const int32_t count = std::min(amount, MaxIcons);
  engine::Rect* own = GetSceneObject().GetComponent<engine::Rect>();
  // Icons scatter up to a quarter of the burst's width on each axis: a width of 400 gives -100 to
  // 100. Without a rectangle they all stand on the start.
  const float spread = 0.25f * (own ? own->Size().x : 0.0f);
  auto& random = engine::Engine::Current().random;
  for (int32_t i = 0; i < count; ++i) {
    auto* image = dynamic_cast<CurrencyImage*>(
        engine::Engine::Current().catalogue().Clone(*_currencyImageTemplate, &GetSceneObject()));
    if (!image) continue;
    image->GetSceneObject().SetActive(true);
    image->Initialize(sprite, targetScreen);
    const float x = random.Range(-spread, spread);
    const float y = random.Range(-spread, spread);
    // Both lists grow together, after the null check, because PlaceIcons pairs them by index.
    _offsets.emplace_back(x, y);
    _currencyImagesList.emplace_back(image);
  }
  PlaceIcons();
}

void CurrencyAnimation::PlaceIcons() {
  engine::Rect* own = GetSceneObject().GetComponent<engine::Rect>();
  glm::vec2 start(0);
  if (own && _hasStart)
    if (auto local = own->ScreenToLocal(_startScreen)) start = *local;
  for (size_t i = 0; i < _currencyImagesList.size(); ++i)
    if (CurrencyImage* image = _currencyImagesList[i].Get()) image->PlaceAt(start + _offsets[i]);
}

engine::Async<> CurrencyAnimation::PopUpAnimation(engine::CancelToken token) {
  const float duration = 0.5f;
  float time = duration;
  while (time > 0) {
    const float a = 1 - SmoothStep(std::clamp(time / duration, 0.0f, 1.0f));
    if (_alphaGroup) _alphaGroup->SetAlpha(a);
    const float scale = _animationCurve.Evaluate(a);
    // The start is placed again each frame: a fresh burst is laid out only after its first frame.
    PlaceIcons();
    for (const auto& image : _currencyImagesList)
      if (image) image->GetTransform().SetLocalScale(glm::vec3(scale));
    time -= UnscaledDelta();
    co_await engine::NextFrame(token);
  }
  // The loop stops once the time runs out, so its last pass may fall short of full progress. Alpha
  // and scale get their final values here, whatever the curve ends on.
  if (_alphaGroup) _alphaGroup->SetAlpha(1);
  for (const auto& image : _currencyImagesList)
    if (image) image->GetTransform().SetLocalScale(glm::vec3(1));
  // Cleared before the first Move, since a count left from an earlier burst would end the wait
  // below too soon.
  _moveCompleteCount = 0;
  const int32_t count = static_cast<int32_t>(_currencyImagesList.size());
  for (const auto& image : _currencyImagesList)
    if (image) image->Move([this] { ++_moveCompleteCount; });
  co_await engine::WaitUntil([this, count] { return _moveCompleteCount >= count; }, token);
  GetSceneObject().SetActive(false);
}

void CurrencyAnimation::Disable() {
  // Renewing the source ends a pop-up still waiting on the old token, so it doesn't go on with the
  // icons destroyed below.
  _popUp.Renew();
  _onReleased.Raise(this);
  auto& world = engine::Engine::Current().world();
  for (auto it = _currencyImagesList.rbegin(); it != _currencyImagesList.rend(); ++it)
    if (*it) world.Destroy((*it)->GetSceneObject());
  _currencyImagesList.clear();
  _offsets.clear();
}

}  // namespace game

DESCRIBE_ASSET_CONTRACTS(CurrencyAnimation, game::CurrencyAnimation);
