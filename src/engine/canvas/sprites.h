#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/atlas.h"

namespace engine {

/// Pictures for images: content/<id>.svg drawn at the size it is shown, or content/<id>.png as it is. Drawings are
/// cached by size bucket (about one eighth of an octave apart), so that a resized image does not fill the atlas.
class Sprites {
 public:
  Sprites(CanvasAtlas& atlas, std::string contentDir);
  ~Sprites();

  /// The picture's own size in pixels; zero when it cannot be loaded (logged once).
  glm::vec2 NaturalSize(std::string_view id);
  /// The picture drawn so that it covers at least `pixels`; an empty region when it cannot be loaded.
  const AtlasRegion& Get(std::string_view id, glm::vec2 pixels);

 private:
  struct Source;
  Source* Load(std::string_view id);

  CanvasAtlas& _atlas;
  std::string _contentDir;
  std::map<std::string, std::unique_ptr<Source>, std::less<>> _sources;
};

/// Decodes PNG or SVG bytes into RGBA8 pixels; an SVG at `width` x `height` (0 x 0: its own size). Empty on failure.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};
DecodedImage DecodeImage(const std::string& bytes, bool svg, int width = 0, int height = 0);

}  // namespace engine
