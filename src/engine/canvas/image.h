#pragma once
#include <memory>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/core/codec.h"

namespace engine {
class Picture;
}

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: for Horizontal 0 left, 1 right; for Vertical 0 bottom, 1 top; for Radial360 0 bottom,
/// 1 right, 2 top, 3 left.
enum class FillOrigin { Origin0, Origin1, Origin2, Origin3 };

/// A picture from content/<sprite>.svg or .png, tinted by the colour; without a sprite, a plain rectangle. A picture
/// made at run time (`SetPicture`) is shown in place of the sprite while it is set.
/// Sliced keeps the borders (left, bottom, right, top, in the picture's own pixels) at their size and stretches the
/// middle; Filled shows a part of the picture, `fillAmount` 0..1 of it.
class Image final : public Graphic {
  DESCRIBED(Image);

 public:
  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string id) { _sprite = std::move(id); }
  const std::shared_ptr<const Picture>& GetPicture() const { return _picture; }
  void SetPicture(std::shared_ptr<const Picture> picture) { _picture = std::move(picture); }
  ImageType GetImageType() const { return _type; }
  void SetImageType(ImageType t) { _type = t; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float f) { _fillAmount = std::clamp(f, 0.0f, 1.0f); }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  void SetFillOrigin(FillOrigin o) { _fillOrigin = o; }
  void SetBorder(glm::vec4 b) { _border = b; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }

  void Populate(DrawContext& context) override;
  float PreferredSize(int axis) const override;

 private:
  void Simple(DrawContext& c, const AtlasRegion& region, PixelRect r, glm::vec4 colour);
  void Sliced(DrawContext& c, const AtlasRegion& region, PixelRect r, glm::vec4 colour);
  void Filled(DrawContext& c, const AtlasRegion& region, PixelRect r, glm::vec4 colour);

  std::string _sprite;
  std::shared_ptr<const Picture> _picture;  // not saved: pictures are made at run time
  ImageType _type = ImageType::Simple;
  bool _preserveAspect = false;
  glm::vec4 _border{0};
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Origin0;
  float _fillAmount = 1;
  bool _fillClockwise = true;
};

template <>
struct EnumNames<ImageType> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<ImageType, const char*> kValues[] = {
      {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<FillMethod, const char*> kValues[] = {
      {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial360, "Radial360"}};
};
template <>
struct EnumNames<FillOrigin> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<FillOrigin, const char*> kValues[] = {{FillOrigin::Origin0, "Origin0"},
                                                                   {FillOrigin::Origin1, "Origin1"},
                                                                   {FillOrigin::Origin2, "Origin2"},
                                                                   {FillOrigin::Origin3, "Origin3"}};
};

}  // namespace engine
