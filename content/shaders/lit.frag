#version 300 es
// Lit surfaces: a sun with soft shadows, hemisphere ambient light, a soft highlight, a rim of sky light and fog.
// Material properties: gloss (0 to 1), rim (0 to 1), emission (colour), texture (a picture times the colour).
precision highp float;
precision highp sampler2DShadow;

in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_whiteness;
in vec4 v_shadow;

uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
uniform float u_shadowStrength;
uniform float u_receiveShadows;
uniform vec3 u_sunDirection;  // the way the light travels
uniform vec3 u_sunColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec3 u_fog;  // start, end (metres), on

uniform float u_gloss;
uniform float u_rim;
uniform vec4 u_emission;
uniform sampler2D u_texture;
uniform float u_has_texture;

#ifdef FOG_OF_WAR
// Scene-wide values from the lighting controller: the lit and shadowed tints, and the fog of war, whose mask covers
// the square (lower x, lower z, -, side) in metres; its red channel is 0 where hidden and 1 where revealed.
uniform float u_FogOfWarEnable;
uniform vec4 u_FogColor;
uniform vec4 u_FogOfWarParams;
uniform vec4 u_LightMultiplyColor;
uniform vec4 u_ShadowColor;
uniform sampler2D u_FogMaskMap;
uniform float u_has_FogMaskMap;
#endif

out vec4 o_color;

float Shadow() {
  vec3 p = v_shadow.xyz / v_shadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // A 2x2 grid of filtered taps, each a bilinear blend of four depth tests: soft edges about three texels wide, at
  // a quarter of the lookups of a 4x4 grid, which a software rasteriser feels.
  float lit = 0.0;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      vec2 offset = (vec2(float(x), float(y)) - 0.5) * u_shadowTexel * 1.5;
      lit += texture(u_shadowMap, vec3(p.xy + offset, p.z));
    }
  return lit / 4.0;
}

void main() {
  vec3 n = normalize(v_normal);
  vec3 toEye = normalize(u_cameraPosition - v_world);
  vec3 toSun = -normalize(u_sunDirection);
  vec4 albedo = v_color;
  if (u_has_texture > 0.5) albedo *= texture(u_texture, v_uv);

  float facing = dot(n, toSun);
  // A wrapped falloff keeps the dark side from going flat, as on a painted toy.
  float diffuse = clamp((facing + 0.25) / 1.25, 0.0, 1.0);
  float shadow = 1.0;
  if (u_shadowStrength > 0.0 && u_receiveShadows > 0.5 && facing > -0.2) shadow = Shadow();
  shadow = mix(1.0, shadow, u_shadowStrength);
  if (facing < 0.0) shadow = min(shadow, 1.0 - u_shadowStrength * 0.5);

  vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
  vec3 light = ambient + u_sunColor * diffuse * shadow;
  vec3 color = albedo.rgb * light;
#ifdef FOG_OF_WAR
  // Unset tints have no alpha and leave the colour alone.
  if (u_LightMultiplyColor.a > 0.0) color *= mix(u_ShadowColor.rgb, u_LightMultiplyColor.rgb, shadow);
#endif

  // Matte materials skip the highlight: the test is the same for the whole draw, so nothing is worked out for it.
  if (u_gloss > 0.0) {
    vec3 halfway = normalize(toSun + toEye);
    float highlight = pow(max(dot(n, halfway), 0.0), mix(8.0, 96.0, u_gloss)) * u_gloss;
    color += u_sunColor * highlight * shadow * 0.6;
  }
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  color += u_ambientSky * (edge * edge * edge * u_rim);
  color += u_emission.rgb;
#ifdef OUTLINE
  // An outline is its flat colour, unlit; fog and the fog of war still cover it.
  color = albedo.rgb;
#endif

  if (u_fog.z > 0.5) {
    float distance = length(u_cameraPosition - v_world);
    float fog = smoothstep(u_fog.x, u_fog.y, distance);
    color = mix(color, u_fogColor, fog);
  }
#ifdef FOG_OF_WAR
  if (u_FogOfWarEnable > 0.5 && u_has_FogMaskMap > 0.5 && u_FogOfWarParams.w > 0.0) {
    vec2 uv = (v_world.xz - u_FogOfWarParams.xy) / u_FogOfWarParams.w;
    bool inside = all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0)));
    float revealed = inside ? texture(u_FogMaskMap, uv).r : 0.0;
    color = mix(u_FogColor.rgb, color, revealed);
  }
#endif
  // The damage flash: towards a bright white that keeps a hint of the shape's shading.
  color = mix(color, vec3(1.0) * (0.85 + 0.15 * diffuse), v_whiteness * 0.85);
  o_color = vec4(color, albedo.a);
}
