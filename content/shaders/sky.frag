#version 300 es
// A gradient from the ground colour through the horizon to the zenith, with a glow around the sun.
precision highp float;

in vec2 v_ndc;

uniform mat4 u_inverseViewProjection;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyBottom;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;

out vec4 o_color;

void main() {
  vec4 near = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
  vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = dir.y;
  vec3 color = up >= 0.0 ? mix(u_skyHorizon, u_skyTop, pow(up, 0.55)) : mix(u_skyHorizon, u_skyBottom, pow(-up, 0.4));
  float sun = max(dot(dir, -normalize(u_sunDirection)), 0.0);
  color += u_sunColor * (pow(sun, 12.0) * 0.18 + pow(sun, 600.0) * 0.8);
  o_color = vec4(color, 1.0);
}
