#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// An RGBA picture made at run time (8 bits a channel, rows from the bottom up, as the device expects). Whoever
/// changes `rgba` calls Touch so that the renderer uploads it again.
struct PixelImage {
  PixelImage(int w, int h, uint8_t fill = 0)
      : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, fill), id(NextId()) {}
  PixelImage(const PixelImage&) = delete;
  void Touch() { ++revision; }
  uint8_t* At(int x, int y) {
    return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  }

  int width, height;  // pixels
  std::vector<uint8_t> rgba;
  std::string name;  // what tools and error messages call it
  uint64_t revision = 0;
  const uint64_t id;  // unique in the process, so a device copy is never taken for another image

 private:
  static uint64_t NextId();
};

/// Values that every shader can read when its material gives none of its own: the scene-wide lighting, fog and
/// interaction inputs. A name's leading underscore is dropped, so "_FogColor" reaches a shader as u_FogColor (a
/// texture also sets u_has_FogColor). One set per engine.
class ShaderGlobals {
 public:
  static ShaderGlobals& Current();

  void SetFloat(std::string_view name, float value) { _floats[Key(name)] = value; }
  void SetVector(std::string_view name, glm::vec4 value) { _vectors[Key(name)] = value; }
  void SetTexture(std::string_view name, std::shared_ptr<const PixelImage> image) {
    _textures[Key(name)] = std::move(image);
  }
  /// Null when unset; names as the shader sees them after "u_", or with the leading underscore.
  const float* Float(std::string_view name) const;
  const glm::vec4* Vector(std::string_view name) const;
  const PixelImage* Texture(std::string_view name) const;
  void Clear();

 private:
  static std::string Key(std::string_view name) {
    return std::string(!name.empty() && name[0] == '_' ? name.substr(1) : name);
  }
  std::unordered_map<std::string, float> _floats;
  std::unordered_map<std::string, glm::vec4> _vectors;
  std::unordered_map<std::string, std::shared_ptr<const PixelImage>> _textures;
};

}  // namespace engine
