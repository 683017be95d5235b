#version 300 es
// The shape of an effect quad, drawn from its uv alone, so that effects need no pictures:
// SPARK a streak bright at its head, RIBBON a trail soft across its width, SPLAT a blot with lobes, RING a
// thin ring, otherwise a soft round dot. ADDITIVE adds light instead of covering what is behind.
precision highp float;

in vec2 v_uv;
in vec4 v_color;

uniform vec4 u_color;

out vec4 o_color;

float Shape(vec2 uv) {
  vec2 p = uv * 2.0 - 1.0;
#if defined(SPARK)
  // v runs from the tail (0) to the head (1).
  float across = 1.0 - abs(p.x);
  return smoothstep(0.0, 0.6, across) * smoothstep(0.0, 0.5, uv.y) * (0.4 + 0.6 * uv.y);
#elif defined(RIBBON)
  return smoothstep(0.0, 0.7, 1.0 - abs(p.x));
#elif defined(SPLAT)
  float a = atan(p.y, p.x);
  float r = length(p);
  float edge = 0.62 + 0.12 * sin(a * 5.0 + 1.3) + 0.07 * sin(a * 9.0 - 0.4);
  float core = 1.0 - smoothstep(edge - 0.08, edge, r);
  // A few droplets round the edge.
  float drops = 0.0;
  for (int i = 0; i < 5; ++i) {
    float angle = float(i) * 1.2566 + 0.5;
    vec2 c = vec2(cos(angle), sin(angle)) * (0.8 + 0.08 * float(i % 2));
    drops = max(drops, 1.0 - smoothstep(0.07, 0.11, length(p - c)));
  }
  return max(core, drops);
#elif defined(RING)
  float r = length(p);
  return smoothstep(0.55, 0.8, r) * (1.0 - smoothstep(0.85, 1.0, r));
#else
  float r = length(p);
  return 1.0 - smoothstep(0.2, 1.0, r);
#endif
}

void main() {
  vec4 c = v_color * u_color;
  float a = c.a * Shape(v_uv);
  if (a <= 0.003) discard;
#if defined(ADDITIVE)
  o_color = vec4(c.rgb * a, 0.0);
#else
  o_color = vec4(c.rgb * a, a);
#endif
}
