#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

/// An image that cameras draw into, with smooth edges from `_samples` samples a pixel. Its device copy is made by
/// the renderer on first use and resized when the size changes.
class RenderTexture final : public Asset {
  DESCRIBED(RenderTexture);

 public:
  RenderTexture() = default;
  RenderTexture(int width, int height, int samples = 4) : _width(width), _height(height), _samples(samples) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  int Samples() const { return _samples; }
  void SetSize(int width, int height) {
    _width = width;
    _height = height;
  }

  /// The renderer's device objects; opaque outside it.
  std::shared_ptr<void> device;

 private:
  int _width = 256;   // pixels
  int _height = 256;  // pixels
  int _samples = 4;   // 1: no smoothing
};

}  // namespace engine
