#pragma once
#include "engine/canvas/graphic.h"
#include "engine/core/object.h"
#include "engine/render/render_texture.h"

namespace engine {

/// Shows what a camera draws into a render texture, stretched over the rectangle and tinted by the colour. Without a
/// texture, or before its camera has drawn, it shows nothing.
class RawImage final : public Graphic {
  DESCRIBED(RawImage);

 public:
  RenderTexture* Texture() const { return _texture.Get(); }
  void SetTexture(RenderTexture* texture) { _texture = Ref<RenderTexture>(texture); }

  void Populate(DrawContext& context) override;

 private:
  Ref<RenderTexture> _texture;  // not saved: render textures are made at run time
};

}  // namespace engine
