#version 300 es
// One triangle that covers the screen, at the far plane. The ray through each corner is worked out here: for both
// perspective and orthographic views it varies linearly across the screen, so the interpolated ray is exact.
uniform mat4 u_inverseViewProjection;

out vec3 v_ray;

void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 near = u_inverseViewProjection * vec4(p, -1.0, 1.0);
  vec4 far = u_inverseViewProjection * vec4(p, 1.0, 1.0);
  v_ray = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
