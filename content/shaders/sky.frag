#version 300 es
// A gradient from the ground colour through the horizon to the zenith, with a glow around the sun.
precision highp float;

in vec3 v_ray;

uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyBottom;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;

out vec4 o_color;

void main() {
  vec3 dir = normalize(v_ray);
  float up = dir.y;
  // One power for either side of the horizon: a software rasteriser works out both sides of a branch.
  float t = pow(abs(up), up >= 0.0 ? 0.55 : 0.4);
  vec3 color = mix(u_skyHorizon, up >= 0.0 ? u_skyTop : u_skyBottom, t);
  // The glow's powers by squaring: s^12 for the halo and s^600 for the disc.
  float s = max(dot(dir, -normalize(u_sunDirection)), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s64 = s16 * s16 * s16 * s16;
  float s512 = s64 * s64 * s64 * s64 * s64 * s64 * s64 * s64;
  color += u_sunColor * (s8 * s4 * 0.18 + s512 * s64 * s16 * s8 * 0.8);
  o_color = vec4(color, 1.0);
}
