#version 300 es
// Lit surfaces: one model matrix, colour and whiteness per instance.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 a_model;
layout(location = 7) in vec4 a_color;
layout(location = 8) in vec4 a_params;  // x: whiteness

uniform mat4 u_viewProjection;
uniform mat4 u_shadowMatrix;
uniform float u_shadowTexel;

#ifdef _INTERACTABLE
// Scenery that bends away from a moving body: the body's place and reach (metres), and this object's pivot and
// height (metres). The higher a vertex stands above the pivot, the further it gives way.
uniform vec4 u_InteractionPosition;
uniform vec4 u_Pivot;
#endif

#ifdef OUTLINE
// The shell of an outline: the mesh pushed out along its normals by this many metres.
uniform float u_OutlineWidth;
#endif

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadow;
out float v_whiteness;

void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
#ifdef _INTERACTABLE
  if (u_InteractionPosition.w > 0.0 && u_Pivot.w > 0.0) {
    vec2 away = world.xz - u_InteractionPosition.xz;
    float push = 1.0 - clamp(length(away) / u_InteractionPosition.w, 0.0, 1.0);
    float up = clamp((world.y - u_Pivot.y) / u_Pivot.w, 0.0, 1.0);
    float bend = push * push * up * up;
#ifdef _SQUASHING
    world.y = mix(world.y, u_Pivot.y, bend * 0.8);
#else
    vec2 dir = length(away) > 1e-4 ? normalize(away) : vec2(0.0);
    world.xz += dir * bend * u_Pivot.w * 0.9;
    world.y -= bend * u_Pivot.w * 0.35;
#endif
  }
#endif
  // The inverse transpose keeps normals right under uneven scale.
  v_normal = normalize(transpose(inverse(mat3(a_model))) * a_normal);
#ifdef OUTLINE
  world.xyz += v_normal * u_OutlineWidth;
#endif
  v_world = world.xyz;
  v_uv = a_uv;
  v_color = a_color;
  v_whiteness = a_params.x;
  // Looked up a little off the surface, along its normal, so that it does not shadow itself.
  v_shadow = u_shadowMatrix * vec4(world.xyz + v_normal * (u_shadowTexel * 40.0), 1.0);
  gl_Position = u_viewProjection * world;
}
