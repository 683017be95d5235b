#version 300 es
// Canvas triangles: positions in screen pixels or canvas units, taken to clip space by one matrix.
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;  // straight alpha

uniform mat4 u_canvasMatrix;

out highp vec2 v_uv;
out highp vec2 v_position;
out mediump vec4 v_color;  // premultiplied, like the atlas

void main() {
  v_uv = a_uv;
  v_position = a_position;
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
  gl_Position = u_canvasMatrix * vec4(a_position, 0.0, 1.0);
}
