/*
 * Holds the named inputs of a material and converts them to and from JSON, where the kind of value
 * decides between float, colour and texture. Each kind has its own list, so a name is unique only
 * within its kind.
 */
#include "engine/render/material.h"

DESCRIBE(engine::Material, engine::Asset, FIELD(_color), FIELD(_shader), FIELD(_keywords), FIELD(_properties),
         FIELD(_cullFront));

namespace engine {

void MaterialProperties::Clear() {
  _floats.clear();
  _colors.clear();
  _textures.clear();
}

// Replaced entries keep their place and new ones go to the end, which matters because equality
// depends on order.
void MaterialProperties::Override(const MaterialProperties& other) {
  for (auto& e : other._floats) SetFloat(e.name, e.value);
  for (auto& e : other._colors) SetColor(e.name, e.value);
  for (auto& e : other._textures) SetTexture(e.name, e.value);
}

void Codec<MaterialProperties>::Read(const Json& j, MaterialProperties& v, ReadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an object of named properties");
  // What is read replaces the old contents instead of merging with them.
  v.Clear();
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Step step(ctx, it.key());
    const Json& value = it.value();
    if (value.is_number()) {
      v.SetFloat(it.key(), value.get<float>());
    } else if (value.is_string()) {
      v.SetTexture(it.key(), value.get<std::string>());
    } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
      // Starts at 1 so that three numbers give an opaque colour: [0.2, 0.4, 0.6] becomes (0.2,
      // 0.4, 0.6, 1).
      glm::vec4 c(1);
      for (size_t i = 0; i < value.size(); ++i) {
        ReadContext::Step s(ctx, std::to_string(i));
        ReadValue(value[i], c[static_cast<int>(i)], ctx);
      }
      v.SetColor(it.key(), c);
    } else {
      ctx.Fail("expected a number, a colour of 3 or 4 numbers, or a texture's path");
    }
  }
}

Json Codec<MaterialProperties>::Write(const MaterialProperties& v, WriteContext& ctx) {
  Json j = Json::object();
  // A name used in several kinds is written once: a texture wins over a colour, a colour over a
  // float.
  for (auto& e : v.Floats()) j[e.name] = e.value;
  for (auto& e : v.Colors()) j[e.name] = WriteValue(e.value, ctx);
  for (auto& e : v.Textures()) j[e.name] = e.value;
  return j;
}

// Keywords and properties compare in order, so the same keywords listed differently count as a
// difference.
bool Material::SameButColour(const Material& other) const {
  return _shader == other._shader && _keywords == other._keywords && _cullFront == other._cullFront &&
         _properties == other._properties;
}

bool Material::HasKeyword(const std::string& keyword) const {
  return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

MaterialProperties Material::AllProperties() const {
  MaterialProperties all;
  all.SetColor("color", _color);
  // A colour property named "color" replaces the base colour put in just before.
  all.Override(_properties);
  return all;
}

}  // namespace engine
