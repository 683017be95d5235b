/*
 * Turns PNG or JPEG bytes into RGBA8 pixels, rescales or masks them, and writes them back out as
 * PNG. DecodePicture first asks ReadPictureSize for the declared size and checks it against the
 * limits, and only then lets SDL_image decode. The result stays a plain DecodedPicture until
 * ToPicture moves its pixels into a Picture, whose constructor draws a version from a counter kept
 * by the running engine. Resized and OvalCut read an existing Picture and build a new one, leaving
 * the source as it was.
 */
#include "engine/canvas/picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

/// Versions of the pictures of one engine, counting up from far above any atlas page's.
struct PictureVersions {
  // The Picture constructor takes the next number with a plain, unlocked increment, so pictures
  // must be made on one thread. Decoding and resampling don't touch the counter.
  uint64_t next = uint64_t{1} << 48;
};

// The caller checks that four bytes follow `at`. Each byte goes through uint8_t first because char
// may be signed, and 0x89 would otherwise spread ones over the higher bits. Bytes 00 00 04 38 give
// 1080.
uint32_t BigEndian32(const std::string& b, size_t at) {
  return (uint32_t{static_cast<uint8_t>(b[at])} << 24) | (uint32_t{static_cast<uint8_t>(b[at + 1])} << 16) |
         (uint32_t{static_cast<uint8_t>(b[at + 2])} << 8) | uint32_t{static_cast<uint8_t>(b[at + 3])};
}
uint32_t BigEndian16(const std::string& b, size_t at) {
  return (uint32_t{static_cast<uint8_t>(b[at])} << 8) | uint32_t{static_cast<uint8_t>(b[at + 1])};
}

/// A growing byte buffer as an SDL stream, for encoders that write a picture of unknown length.
struct BufferStream {
  // The stream keeps a pointer to `out`, which must outlive it and must not be moved while it is
  // open. Returns null when SDL cannot allocate the stream.
  static SDL_RWops* Open(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->hidden.unknown.data2 = nullptr;  // the write position, as a number
    rw->size = [](SDL_RWops* s) -> Sint64 { return static_cast<Sint64>(Buffer(s).size()); };
    // Seeking past the end is allowed and does not grow the buffer; the next write does. A
    // position before the start is refused and leaves the old one in place.
    rw->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
      const Sint64 base = whence == RW_SEEK_SET   ? 0
                          : whence == RW_SEEK_CUR ? Position(s)
                                                  : static_cast<Sint64>(Buffer(s).size());
      const Sint64 at = base + offset;
      if (at < 0) return -1;
      s->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<uintptr_t>(at));
      return at;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Writes at the current position, overwriting what is there and growing the buffer only for
    // the part beyond its end. With 10 bytes held and the position at 8, writing 4 bytes replaces
    // two and grows the buffer to 12. A gap left by a seek is filled with zeros.
    rw->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
      std::string& b = Buffer(s);
      const size_t at = static_cast<size_t>(Position(s));
      const size_t n = size * count;
      if (b.size() < at + n) b.resize(at + n);
      std::memcpy(b.data() + at, data, n);
      s->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<uintptr_t>(at + n));
      return count;
    };
    // Frees only the stream; the bytes stay with the string's owner.
    rw->close = [](SDL_RWops* s) -> int {
      SDL_FreeRW(s);
      return 0;
    };
    return rw;
  }
  static std::string& Buffer(SDL_RWops* s) { return *static_cast<std::string*>(s->hidden.unknown.data1); }
  static Sint64 Position(SDL_RWops* s) {
    return static_cast<Sint64>(reinterpret_cast<uintptr_t>(s->hidden.unknown.data2));
  }
};

/// Premultiplied RGBA at a point of the picture's pixel grid (pixel centres at half-integers), bilinear; outside the
/// picture, transparent.
glm::vec4 Sample(const ImageData& p, glm::vec2 at) {
  // Edge pixels reach half a pixel beyond the grid's last centre, so that a picture's border is not faded.
  if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(p.width) || at.y > static_cast<float>(p.height))
    return glm::vec4(0);
  // Pixel centres lie at half-integers, so subtracting 0.5 makes the whole part the lower
  // neighbour and the fraction its blend weight. At x = 2.75, f is 2.25: column 2 weighs 0.75 and
  // column 3 weighs 0.25.
  const glm::vec2 f = at - 0.5f;
  const glm::ivec2 i0(glm::floor(f));
  const glm::vec2 t = f - glm::vec2(i0);
  glm::vec4 sum(0);
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) {
      const int x = i0.x + dx, y = i0.y + dy;
      const float w = (dx ? t.x : 1 - t.x) * (dy ? t.y : 1 - t.y);
      if (w <= 0) continue;
      // Within half a pixel of the border one neighbour falls outside the grid, and clamping
      // repeats the edge pixel instead. At x = 0.25 both columns become 0, so the weights still
      // add up to 1.
      const int cx = std::clamp(x, 0, p.width - 1), cy = std::clamp(y, 0, p.height - 1);
      const uint8_t* px = p.At(cx, cy);
      const float a = px[3] / 255.0f;
      // Colour is weighted by alpha before it is summed, so the hidden colour of transparent
      // pixels does not bleed into their neighbours.
      sum += w * glm::vec4(px[0] / 255.0f * a, px[1] / 255.0f * a, px[2] / 255.0f * a, a);
    }
  return sum;
}

}  // namespace

Picture::Picture(int width, int height, std::vector<uint8_t> rgba) {
  // The product is taken in size_t, since an int could overflow for large sides.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    throw std::invalid_argument("a picture needs width * height * 4 bytes");
  _data.width = width;
  _data.height = height;
  _data.pixels = std::move(rgba);
  _data.version = Engine::Current().Local<PictureVersions>().next++;
}

// Moves the pixels out, so the decoded picture is spent afterwards. A failed decode has zero sizes
// and gives null here, which callers must check. Main thread only, as it constructs a Picture.
std::shared_ptr<Picture> DecodedPicture::ToPicture() && {
  if (width <= 0 || height <= 0) return nullptr;
  return std::make_shared<Picture>(width, height, std::move(rgba));
}

std::optional<glm::ivec2> ReadPictureSize(const std::string& b) {
  static const char kPng[] = "\x89PNG\r\n\x1a\n";
  // The 8-byte signature is followed by a chunk length and the name IHDR at 12, then the width at
  // 16 and the height at 20, hence the 24 bytes needed. Sizes above INT32_MAX are capped so that
  // the cast to int cannot turn negative and slip under the limits.
  if (b.size() >= 24 && std::memcmp(b.data(), kPng, 8) == 0 && b.compare(12, 4, "IHDR") == 0)
    return glm::ivec2(static_cast<int>(std::min<uint32_t>(BigEndian32(b, 16), INT32_MAX)),
                      static_cast<int>(std::min<uint32_t>(BigEndian32(b, 20), INT32_MAX)));
  if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8) return std::nullopt;
  // JPEG: walk the marker segments up to the first start of frame, which holds the size.
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (static_cast<uint8_t>(b[i]) != 0xFF) return std::nullopt;
    const uint8_t marker = static_cast<uint8_t>(b[i + 1]);
    if (marker == 0xFF) {
      ++i;  // fill byte
      continue;
    }
    // These markers stand alone with no length field, so only their two bytes are skipped.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    const size_t length = BigEndian16(b, i + 2);
    // C4, C8 and CC lie in the same range but do not start a frame. In a frame, the height at i +
    // 5 comes before the width at i + 7.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (i + 9 > b.size()) return std::nullopt;
      return glm::ivec2(static_cast<int>(BigEndian16(b, i + 7)), static_cast<int>(BigEndian16(b, i + 5)));
    }
    // The length counts its own two bytes, so a smaller value is malformed. A segment at 2 with
    // length 16 puts the next marker at 20.
    if (length < 2) return std::nullopt;
    i += 2 + length;
  }
  return std::nullopt;
}

DecodedPicture DecodePicture(const std::string& bytes, const PictureLimits& limits) {
  DecodedPicture out;
  const auto size = ReadPictureSize(bytes);
  if (!size) {
    out.error = bytes.empty() ? "the file is empty" : "not a PNG or JPEG picture";
    return out;
  }
  if (size->x <= 0 || size->y <= 0) {
    out.error = "the picture has no pixels";
    return out;
  }
  // The product is taken in 64 bits, as two int sides can overflow 32. With the default limits
  // 10000 x 6000 passes the side test but fails on its 60 million pixels.
  if (size->x > limits.maxSide || size->y > limits.maxSide || int64_t{size->x} * int64_t{size->y} > limits.maxPixels) {
    out.error = fmt::format("the picture is too large ({} x {} pixels)", size->x, size->y);
    return out;
  }
  // The stream reads `bytes` in place without a copy; the 1 given to IMG_Load_RW makes it close
  // the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* raw = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!raw) {
    out.error = fmt::format("the picture cannot be decoded ({})", IMG_GetError());
    return out;
  }
  // A picture decoded as RGBA already is copied as it is: a big photo is not held three times over.
  SDL_Surface* s = raw;
  if (raw->format->format != SDL_PIXELFORMAT_RGBA32) {
    s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
  }
  if (!s) {
    out.error = "the picture's pixels cannot be converted";
    return out;
  }
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
  // Rows are copied one by one because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * s->w * 4, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  SDL_FreeSurface(s);
  if (limits.shrinkTo > 0 && std::max(out.width, out.height) > limits.shrinkTo) {
    const float scale = static_cast<float>(limits.shrinkTo) / static_cast<float>(std::max(out.width, out.height));
    ImageData full{out.width, out.height, std::move(out.rgba), 0};
    // Both sides use one scale, so the shape is kept: 4000 x 3000 with shrinkTo 1000 becomes 1000
    // x 750. The minimum of 1 saves very thin pictures, as 4000 x 1 would round to a height of 0.
    const int w = std::max(1, static_cast<int>(std::lround(full.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(full.height * scale)));
    out = Resample(full, {{0, 0}, {static_cast<float>(full.width), static_cast<float>(full.height)}}, w, h);
  }
  return out;
}

std::string EncodePng(const Picture& picture) {
  std::string bytes;
  const ImageData& d = picture.Data();
  // The surface borrows the picture's pixels rather than copying them, and saving only reads them,
  // which is why the const_cast is acceptable.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(d.pixels.data()), d.width, d.height, 32,
                                                      d.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return bytes;
  SDL_RWops* rw = BufferStream::Open(bytes);
  // A failed save may have written part of the file, so the buffer is cleared to keep empty as the
  // sign of failure.
  if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) bytes.clear();
  SDL_FreeSurface(s);
  return bytes;
}

DecodedPicture Resample(const ImageData& p, const PixelRect& source, int width, int height, glm::vec4 background) {
  DecodedPicture out;
  if (width <= 0 || height <= 0 || p.width <= 0 || p.height <= 0) {
    out.error = "nothing to sample";
    return out;
  }
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Source pixels per target pixel. Reducing 400 columns to 100 gives a step of 4 and 4 taps; for
  // x = 0 they land at 0.5, 1.5, 2.5 and 3.5, the centres of the four source pixels. Growing needs
  // one tap, and the cap of 8 bounds the work at 64 samples per target pixel.
  const glm::vec2 step = source.Size() / glm::vec2(width, height);
  // Shrinking takes several bilinear taps per target pixel, so that every source pixel counts.
  const glm::ivec2 taps = glm::clamp(glm::ivec2(glm::ceil(glm::abs(step))), glm::ivec2(1), glm::ivec2(8));
  // Premultiplied like the samples, so that the two can be added below.
  const glm::vec4 bg(glm::vec3(background) * background.w, background.w);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      glm::vec4 sum(0);
      for (int j = 0; j < taps.y; ++j)
        for (int i = 0; i < taps.x; ++i) {
          const glm::vec2 f((static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / static_cast<float>(taps.x)),
                            (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / static_cast<float>(taps.y)));
          sum += Sample(p, source.min + f * step);
        }
      glm::vec4 c = sum / static_cast<float>(taps.x * taps.y);
      c += bg * (1 - c.w);  // over the background
      uint8_t* o = out.rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
      // Stored pixels are straight RGBA, so the alpha is divided out again; a fully transparent
      // pixel becomes black instead of dividing by zero.
      const glm::vec3 straight = c.w > 0 ? glm::vec3(c) / c.w : glm::vec3(0);
      for (int k = 0; k < 3; ++k) o[k] = static_cast<uint8_t>(std::lround(std::clamp(straight[k], 0.0f, 1.0f) * 255));
      o[3] = static_cast<uint8_t>(std::lround(std::clamp(c.w, 0.0f, 1.0f) * 255));
    }
  return out;
}

// Stretches to the given size without keeping the proportions. A width or height of zero or less
// gives null.
std::shared_ptr<Picture> Resized(const Picture& picture, int width, int height) {
  const ImageData& d = picture.Data();
  return Resample(d, {{0, 0}, {static_cast<float>(d.width), static_cast<float>(d.height)}}, width, height).ToPicture();
}

std::shared_ptr<Picture> OvalCut(const Picture& picture) {
  const ImageData& d = picture.Data();
  std::vector<uint8_t> rgba = d.pixels;
  const glm::vec2 radius(d.width * 0.5f, d.height * 0.5f);
  // Distance outside the ellipse, in pixels along its smaller radius, of each pixel's centre.
  const float scale = std::min(radius.x, radius.y);
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      // Scales the ellipse to a unit circle, so a length of 1 is its edge.
      const glm::vec2 p = (glm::vec2(x + 0.5f, y + 0.5f) - radius) / radius;
      const float outside = (glm::length(p) - 1.0f) * scale;
      // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel outside, with
      // 0.5 on it. It multiplies the existing alpha, so transparent pixels stay transparent.
      const float cover = std::clamp(0.5f - outside, 0.0f, 1.0f);
      uint8_t& alpha = rgba[(static_cast<size_t>(y) * d.width + x) * 4 + 3];
      alpha = static_cast<uint8_t>(std::lround(alpha * cover));
    }
  return std::make_shared<Picture>(d.width, d.height, std::move(rgba));
}

}  // namespace engine
