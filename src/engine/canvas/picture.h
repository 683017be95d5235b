#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/atlas.h"
#include "engine/canvas/image_data.h"
#include "engine/canvas/pixel_rect.h"

namespace engine {

/// A picture made at run time (a photo, a thumbnail, a cropped avatar): RGBA8 pixels on the CPU that an `Image`
/// draws whole, outside the atlas. Its pixels never change after it is made, so it is shared by `shared_ptr` and
/// dropped by its last holder; the renderer keeps a device copy only while it is drawn.
class Picture {
 public:
  /// `rgba` holds width * height * 4 bytes, row 0 on top. Made on the main thread of a running engine, which gives
  /// each picture its own version, so the renderer never mistakes a new picture for a freed one.
  Picture(int width, int height, std::vector<uint8_t> rgba);
  Picture(const Picture&) = delete;

  int Width() const { return _data.width; }
  int Height() const { return _data.height; }
  glm::ivec2 Size() const { return {_data.width, _data.height}; }
  const ImageData& Data() const { return _data; }
  /// The whole picture as a region that draw calls take.
  AtlasRegion Region() const { return {&_data, {0, 0}, {1, 1}, Size()}; }

 private:
  ImageData _data;
};

/// Pixels decoded from a file, before they become a `Picture` on the main thread; `error` says why there are none.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  std::string error;

  std::shared_ptr<Picture> ToPicture() &&;
};

/// Limits that keep a picture from taking the memory of the device: pictures beyond them are refused from their
/// header, before a single pixel is decoded.
struct PictureLimits {
  int maxSide = 16384;             // pixels
  int64_t maxPixels = 50'000'000;  // a 50-megapixel photo still opens
  int shrinkTo = 0;                // when > 0, the decoded picture is scaled down so no side exceeds it
};

/// The size a PNG or JPEG file declares in its header; none for other bytes.
std::optional<glm::ivec2> ReadPictureSize(const std::string& bytes);
/// Decodes PNG or JPEG bytes into RGBA8; safe on any thread. Fails, with a readable reason, for bytes that are not
/// such a picture, are cut short, or exceed the limits.
DecodedPicture DecodePicture(const std::string& bytes, const PictureLimits& limits = {});
/// The picture as PNG bytes; empty on failure.
std::string EncodePng(const Picture& picture);

/// Samples `source` (in the picture's pixels, y down from the top row) into a new width x height picture, averaging
/// the source pixels under each target pixel when shrinking and filtering bilinearly when growing. Parts of the
/// source rectangle outside the picture show `background` (straight RGBA, 0..1); transparent pixels are laid over
/// it when it is opaque. Safe on any thread for the pixels; returns them raw.
DecodedPicture Resample(const ImageData& picture, const PixelRect& source, int width, int height,
                        glm::vec4 background = glm::vec4(0));
/// The whole picture scaled to width x height.
std::shared_ptr<Picture> Resized(const Picture& picture, int width, int height);
/// The picture inside the ellipse that fills it; outside it is transparent, with a soft edge a pixel wide.
std::shared_ptr<Picture> OvalCut(const Picture& picture);

}  // namespace engine
