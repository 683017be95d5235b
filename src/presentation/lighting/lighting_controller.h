#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
struct PixelImage;
}  // namespace engine

namespace game {

/// A lit or shadowed colour with its correction.
struct LightingParams : public engine::Described {
  DESCRIBED(LightingParams);

 public:
  LightingParams() = default;
  explicit LightingParams(glm::vec4 c) : color(c) {}
  glm::vec4 color{1, 1, 1, 1};
  float saturation = 1;
  float brightness = 1;
  float contrast = 1;
};

/// Something that clears the fog of war around it while it is enabled.
class FogRevealer final : public engine::Component {
  DESCRIBED(FogRevealer);

 public:
  float Radius() const { return _radius; }

 private:
  void Enable() override;
  void Disable() override;
  float _radius = 2;  // metres
};

/// Sets the scene-wide shader values for lighting, shadow tint, colour correction and the fog of war. The fog mask
/// covers the square seen by `_camera` from above (its position and orthographic size); every frame the revealers
/// clear it around them and what was revealed stays revealed. The mask can be saved to, and is read back from,
/// "Fog.database" in the persistent data folder, shared by every scene with this component.
class LightingController final : public engine::Component {
  DESCRIBED(LightingController);

 public:
  LightingController();
  ~LightingController() override;

  /// The mask's raw bytes are kept as the save key "Fog", in "Fog.database".
  static constexpr const char* kSaveKey = "Fog";
  static constexpr const char* kSaveFile = "Fog.database";

  glm::vec4 FogColor() const { return _fogColor; }
  /// Writes every global value.
  void Apply();
  /// Starts replacing the saved file with the mask as it is now; the write is not awaited.
  void Save();
  /// Deletes the saved file, after any write still queued.
  void ClearSaveData();

  /// The accumulated mask: red is how revealed a texel is, 0 hidden to 255 clear. Rows run from low z upwards.
  const engine::PixelImage& Mask() const { return *_fogOfWarTexture; }
  /// The square the mask covers, as (lower x, lower z, 0, side) in metres.
  glm::vec4 FogArea() const;
  std::string SavePath() const;
  /// Texels at least half revealed.
  int RevealedTexels() const;

 private:
  void Awake() override;
  void Enable() override;
  void Disable() override;
  void LateTick() override;
  void Destroyed() override;
  /// Writes the bytes to the save file; logs the first failure of a run of them.
  engine::Async<> Write(std::string bytes);
  /// Reads the saved mask when it fits this one exactly; otherwise sets the file aside as damaged and keeps the
  /// mask clear.
  void LoadSaved();
  /// Merges a revealed disc into the mask, keeping the larger value of each texel; true when a texel changed.
  bool Reveal(glm::vec2 centre, float radius);

  bool _fogEnable = true;
  glm::vec4 _fogColor{0, 0, 0, 1};
  engine::Ref<engine::Camera> _camera;  // orthographic, looking down; only its place and size are used
  int _maskSize = 256;                  // texels along each side of the mask
  LightingParams _lightParams;
  LightingParams _shadowParams;

  // Made in the constructor, so that they exist before the first Enable.
  std::shared_ptr<engine::PixelImage> _fogOfWarTexture;
  std::shared_ptr<engine::PixelImage> _distortionTexture;  // plain white: no edge distortion
  std::shared_ptr<engine::PixelImage> _levelMask;          // plain white: the whole level lit alike
  bool _saveFailing = false;                               // the latest save failed
};

/// Scene data that keeps a lighting controller's fog saved: every `_interval` seconds while it is revealed further,
/// and when this component is disabled.
class FogAutoSave final : public engine::Component {
  DESCRIBED(FogAutoSave);

 private:
  void Tick() override;
  void Disable() override;

  engine::Ref<LightingController> _controller;
  float _interval = 2;  // seconds
  float _waited = 0;    // seconds since the last save
  uint64_t _savedRevision = 0;
};

}  // namespace game
