/*
 * Setters and getters both pass the name through Key, so "_FogColor" and "FogColor" reach the same
 * entry in the maps.
 */
#include "engine/render/shader_globals.h"

#include <atomic>

#include "engine/core/engine.h"

namespace engine {

uint64_t PixelImage::NextId() {
  // Counts atomically from 1, so images made on different threads still get distinct ids.
  static std::atomic<uint64_t> next{1};
  return next++;
}

ShaderGlobals& ShaderGlobals::Current() { return Engine::Current().Local<ShaderGlobals>(); }

const float* ShaderGlobals::Float(std::string_view name) const {
  auto it = _floats.find(Key(name));
  return it == _floats.end() ? nullptr : &it->second;
}

const glm::vec4* ShaderGlobals::Vector(std::string_view name) const {
  auto it = _vectors.find(Key(name));
  return it == _vectors.end() ? nullptr : &it->second;
}

const PixelImage* ShaderGlobals::Texture(std::string_view name) const {
  auto it = _textures.find(Key(name));
  return it == _textures.end() ? nullptr : it->second.get();
}

void ShaderGlobals::Clear() {
  _floats.clear();
  _vectors.clear();
  _textures.clear();
}

}  // namespace engine
