#version 300 es
// The atlas texel, premultiplied, times the vertex colour; outside the clip nothing is drawn.
precision highp float;

in highp vec2 v_uv;
in highp vec2 v_position;
in mediump vec4 v_color;

uniform sampler2D u_atlas;
uniform vec4 u_clip;  // min x, min y, max x, max y in the list's position space

out vec4 o_color;

void main() {
  if (any(lessThan(v_position, u_clip.xy)) || any(greaterThan(v_position, u_clip.zw))) discard;
  o_color = texture(u_atlas, v_uv) * v_color;
}
