#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/asset.h"

namespace engine {

/// Named shader inputs: numbers, colours and textures. Each reaches the shader as the uniform "u_" + name, a texture
/// with "u_has_" + name set to 1. In content it is one object: a number is a float, a list of 3 or 4 numbers a
/// colour, a text a texture (a picture under content/, with its extension).
class MaterialProperties {
 public:
  template <typename V>
  struct Entry {
    std::string name;
    V value;
    bool operator==(const Entry&) const = default;
  };

  void SetFloat(const std::string& name, float value) { Put(_floats, name, value); }
  void SetColor(const std::string& name, glm::vec4 color) { Put(_colors, name, color); }
  void SetTexture(const std::string& name, std::string path) { Put(_textures, name, std::move(path)); }
  const float* Float(const std::string& name) const { return Find(_floats, name); }
  const glm::vec4* Color(const std::string& name) const { return Find(_colors, name); }
  const std::string* Texture(const std::string& name) const { return Find(_textures, name); }
  bool Empty() const { return _floats.empty() && _colors.empty() && _textures.empty(); }
  /// Equal when they hold the same entries in the same order.
  bool operator==(const MaterialProperties&) const = default;
  void Clear();
  /// Adds or replaces every entry of `other`.
  void Override(const MaterialProperties& other);

  const std::vector<Entry<float>>& Floats() const { return _floats; }
  const std::vector<Entry<glm::vec4>>& Colors() const { return _colors; }
  const std::vector<Entry<std::string>>& Textures() const { return _textures; }

 private:
  template <typename V>
  static void Put(std::vector<Entry<V>>& list, const std::string& name, V value) {
    for (auto& e : list)
      if (e.name == name) {
        e.value = std::move(value);
        return;
      }
    list.push_back({name, std::move(value)});
  }
  template <typename V>
  static const V* Find(const std::vector<Entry<V>>& list, const std::string& name) {
    for (auto& e : list)
      if (e.name == name) return &e.value;
    return nullptr;
  }

  std::vector<Entry<float>> _floats;
  std::vector<Entry<glm::vec4>> _colors;
  std::vector<Entry<std::string>> _textures;
};

template <>
struct Codec<MaterialProperties> {
  static void Read(const Json& j, MaterialProperties& v, ReadContext& ctx);
  static Json Write(const MaterialProperties& v, WriteContext& ctx);
  static std::string Name() { return "MaterialProperties"; }
};

/// How a surface looks: a base colour, a shader from content/shaders/ with keywords (each becomes a #define), and
/// named properties. Renderers may override any of them for themselves alone.
class Material final : public Asset {
  DESCRIBED(Material);

 public:
  /// The base colour as shown on screen (RGB) and its opacity; the shader's "color".
  glm::vec4 _color{1, 1, 1, 1};
  /// Names content/shaders/NAME.vert and NAME.frag.
  std::string _shader = "lit";
  std::vector<std::string> _keywords;
  MaterialProperties _properties;
  /// Draws the faces turned away from the camera instead of those turned towards it: the inside of a shell, as for
  /// an outline drawn around a mesh by a slightly larger copy of it.
  bool _cullFront = false;

  bool HasKeyword(const std::string& keyword) const;
  /// Whether the two draw alike but perhaps for their base colour.
  bool SameButColour(const Material& other) const;
  /// The base colour as "color", then the named properties.
  MaterialProperties AllProperties() const;
};

}  // namespace engine
