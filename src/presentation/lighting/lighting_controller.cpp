/*
 * Holds the scene's lighting values and a fog mask that revealers clear, and hands both to the
 * shaders as globals. Enabled revealers register in a list kept per engine; LateTick draws a disc
 * for each into the mask and touches the image when a texel grew clearer. Awake settles the mask
 * size before it loads saved bytes, which are accepted by exact size. FogAutoSave compares the
 * mask's revision with the one it last saved and calls Save, which copies the bytes and leaves the
 * file write running on its own.
 */
#include "presentation/lighting/lighting_controller.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/file_writer.h"
#include "engine/render/camera.h"
#include "engine/render/shader_globals.h"
#include "engine/scene/transform.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

DESCRIBE(game::LightingParams, engine::Described, FIELD(color), FIELD(saturation), FIELD(brightness), FIELD(contrast));
DESCRIBE(game::FogRevealer, engine::Component, EDITOR_FIELD(_radius));
DESCRIBE(game::LightingController, engine::Component, EDITOR_FIELD(_fogEnable), EDITOR_FIELD(_fogColor),
         EDITOR_FIELD(_camera), EDITOR_FIELD(_maskSize), EDITOR_FIELD(_lightParams), EDITOR_FIELD(_shadowParams),
         GETTER("FogColor", FogColor), GETTER("RevealedTexels", RevealedTexels));
DESCRIBE(game::FogAutoSave, engine::Component, EDITOR_FIELD(_controller), EDITOR_FIELD(_interval));

namespace game {

namespace {

/// The enabled revealers of one engine.
struct FogRevealers {
  // Plain pointers, not owned: Enable adds one and Disable erases it, so both must stay paired or
  // LateTick would read a stale entry.
  std::vector<FogRevealer*> list;
};

constexpr glm::vec4 kWholeTexture{1, 1, 0, 0};  // scale and offset: the texture as it is

std::shared_ptr<engine::PixelImage> White(const char* name) {
  auto image = std::make_shared<engine::PixelImage>(4, 4, 255);
  image->name = name;
  return image;
}

std::shared_ptr<engine::PixelImage> FogMask(int size) {
  auto image = std::make_shared<engine::PixelImage>(size, size);
  image->name = "Fog Of War Texture";
  return image;
}

}  // namespace

void FogRevealer::Enable() { engine::Engine::Current().Local<FogRevealers>().list.push_back(this); }

void FogRevealer::Disable() { std::erase(engine::Engine::Current().Local<FogRevealers>().list, this); }

// The member _maskSize is declared before the texture, so its default of 256 is already set when
// FogMask reads it here.
LightingController::LightingController()
    : _fogOfWarTexture(FogMask(_maskSize)),
      _distortionTexture(White("Distortion Texture")),
      _levelMask(White("Level Mask")) {}

LightingController::~LightingController() = default;

void LightingController::Awake() {
  // At least 1, because Reveal divides by the mask's width.
  _maskSize = std::clamp(_maskSize, 1, 4096);
  // The constructor built the mask with the default size; a different one from the scene data
  // needs a new image before LoadSaved compares byte counts.
  if (_fogOfWarTexture->width != _maskSize) _fogOfWarTexture = FogMask(_maskSize);
  LoadSaved();
}

void LightingController::Enable() {
  // Overrides the value set in the scene data: the fog follows whether the component is enabled.
  _fogEnable = true;
  Apply();
}

void LightingController::Disable() {
  _fogEnable = false;
  Apply();
}

void LightingController::Destroyed() { engine::ShaderGlobals::Current().SetFloat("_FogOfWarEnable", 0); }

glm::vec4 LightingController::FogArea() const {
  const engine::Camera* camera = _camera.Get();
  if (!camera) return {-1, -1, 0, 2};
  const float s = camera->_orthographicSize;
  const glm::vec3 p = camera->GetTransform().Position();
  // The orthographic size is half the height of the view, so the side is twice that. A camera at x
  // 10, z 20 with size 15 covers (-5, 5, 0, 30).
  return {p.x - s, p.z - s, 0, 2 * s};
}

void LightingController::Apply() {
  auto& g = engine::ShaderGlobals::Current();
  g.SetFloat("_FogOfWarEnable", _fogEnable ? 1.0f : 0.0f);
  g.SetVector("_FogColor", _fogColor);
  g.SetVector("_LightMultiplyColor", _lightParams.color);
  g.SetVector("_ShadowColor", _shadowParams.color);
  g.SetVector("_FogMaskMap_ST", kWholeTexture);
  g.SetTexture("_FogMaskMap", _fogOfWarTexture);
  g.SetVector("_DistortionMap_ST", kWholeTexture);
  g.SetTexture("_DistortionMap", _distortionTexture);
  g.SetVector("_FogOfWarParams", FogArea());
  g.SetVector("_ColorCorrectionParams",
              {_shadowParams.saturation, _lightParams.saturation, _shadowParams.contrast, _shadowParams.brightness});
  g.SetTexture("_LevelLightingMask", _levelMask);
  g.SetVector("_LightingMask_ST", kWholeTexture);
}

void LightingController::LateTick() {
  bool changed = false;
  for (FogRevealer* r : engine::Engine::Current().Local<FogRevealers>().list) {
    const glm::vec3 p = r->GetTransform().Position();
    // Reveal stands on the right of |=, which does not short-circuit, so later revealers still
    // draw after one has changed the mask.
    changed |= Reveal({p.x, p.z}, r->Radius());
  }
  if (changed) _fogOfWarTexture->Touch();
  // The area follows the fog camera, should it move.
  engine::ShaderGlobals::Current().SetVector("_FogOfWarParams", FogArea());
}

// Works in texels: with an area 32 m wide and a mask of 256, a texel is 0.125 m and a radius of 2
// m becomes 16 texels.
bool LightingController::Reveal(glm::vec2 centre, float radius) {
  engine::PixelImage& mask = *_fogOfWarTexture;
  const glm::vec4 area = FogArea();
  if (radius <= 0 || area.w <= 0) return false;
  const float texel = area.w / static_cast<float>(mask.width);  // metres
  const glm::vec2 local = (centre - glm::vec2(area.x, area.y)) / texel;
  const float r = radius / texel;
  // The box is cut to the mask. A disc wholly outside leaves the start beyond the end, so the
  // loops do nothing.
  const int x0 = std::max(0, static_cast<int>(std::floor(local.x - r)));
  const int x1 = std::min(mask.width - 1, static_cast<int>(std::ceil(local.x + r)));
  const int y0 = std::max(0, static_cast<int>(std::floor(local.y - r)));
  const int y1 = std::min(mask.height - 1, static_cast<int>(std::ceil(local.y + r)));
  bool changed = false;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Measured from the texel's centre, hence the half.
      const float d = glm::length(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - local);
      // Fully clear within 70% of the radius, fading out to its edge.
      const float t = std::clamp((r - d) / (0.3f * r), 0.0f, 1.0f);
      // A smoothstep from 0 at the edge to 255 inside: t = 0.5 gives 127.5, rounded to 128, the
      // least that RevealedTexels counts.
      const auto value = static_cast<uint8_t>(std::lround(t * t * (3 - 2 * t) * 255));
      uint8_t* px = mask.At(x, y);
      // Keeps overlapping discs from darkening one another, and lets a revealer that stands still
      // report no change, so that nothing is touched or saved for it.
      if (value <= px[0]) continue;
      std::fill(px, px + 4, value);
      changed = true;
    }
  return changed;
}

int LightingController::RevealedTexels() const {
  const auto& rgba = _fogOfWarTexture->rgba;
  int n = 0;
  for (size_t i = 0; i < rgba.size(); i += 4) n += rgba[i] >= 128 ? 1 : 0;
  return n;
}

std::string LightingController::SavePath() const { return DatabaseManager::PathOf(kSaveKey); }

void LightingController::LoadSaved() {
  const std::optional<std::string> bytes = engine::FileWriter::Read(SavePath());
  // No saved file is the normal first run: the mask stays as it was made.
  if (!bytes) return;
  engine::PixelImage& mask = *_fogOfWarTexture;
  std::string reason;
  // Four bytes a texel: a mask of 256 needs 262144. A save made with another _maskSize therefore
  // fails here too.
  if (bytes->size() != mask.rgba.size()) {
    reason = fmt::format("{} bytes where {} x {} needs {}", bytes->size(), mask.width, mask.height, mask.rgba.size());
  } else {
    // Revealing writes one value to all four channels of a texel, so a texel that differs was never saved so.
    for (size_t i = 0; i < bytes->size() && reason.empty(); i += 4)
      if ((*bytes)[i] != (*bytes)[i + 1] || (*bytes)[i] != (*bytes)[i + 2] || (*bytes)[i] != (*bytes)[i + 3])
        reason = fmt::format("texel {} has unequal channels", i / 4);
  }
  if (!reason.empty()) {
    // Set aside like any damaged save key, and the fog starts whole again.
    SaveKey::SetAside(kSaveKey, reason);
    return;
  }
  std::copy(bytes->begin(), bytes->end(), mask.rgba.begin());
  mask.Touch();
}

void LightingController::Save() {
  // The writer gets its own copy: the mask goes on changing while the write waits its turn.
  const auto& rgba = _fogOfWarTexture->rgba;
  std::string bytes(rgba.begin(), rgba.end());
  Write(std::move(bytes));
}

// Takes the bytes by value so that the coroutine owns them while it is suspended. Save does not
// await it, so failures are caught here.
engine::Async<> LightingController::Write(std::string bytes) {
  try {
    co_await engine::Engine::Current().files().Write(SavePath(), std::move(bytes));
    // A success ends the run of failures, so the next failure is logged again.
    _saveFailing = false;
  } catch (const std::exception& e) {
    // Autosaves retry often; a disk that stays full or locked is reported once.
    if (!std::exchange(_saveFailing, true))
      engine::Log::Error("[LightingController] The fog of war cannot be saved ({}); the game plays on", e.what());
  }
}

void LightingController::ClearSaveData() {
  // A save still queued would bring the file back after the delete.
  engine::Engine::Current().files().Flush();
  // With an error code, remove does not throw, and a file that is not there is no error. The mask
  // in memory stays as it is.
  std::error_code error;
  std::filesystem::remove(SavePath(), error);
}

void FogAutoSave::Tick() {
  // Unscaled time, so saving goes on while game time is slowed or stopped.
  _waited += engine::Engine::Current().time.UnscaledDeltaTime();
  LightingController* controller = _controller.Get();
  // The wait keeps growing while nothing changes, so after 10 quiet seconds with an interval of 2
  // the next reveal is saved at the following tick.
  if (!controller || _waited < _interval || controller->Mask().revision == _savedRevision) return;
  controller->Save();
  _savedRevision = controller->Mask().revision;
  _waited = 0;
}

// Saves without regard to the interval, so that the last stretch revealed is not left out.
void FogAutoSave::Disable() {
  if (LightingController* controller = _controller.Get(); controller && controller->Mask().revision != _savedRevision) {
    controller->Save();
    _savedRevision = controller->Mask().revision;
  }
}

}  // namespace game
