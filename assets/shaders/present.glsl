// Puts the drawn world on the screen. SMOOTH_EDGES softens stair-stepped edges by blending along them, which
// costs far less than multisampling where there is no graphics processor.

BLENDED vec2 uv;

#ifdef VERTEX
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 pixel;

#ifdef SMOOTH_EDGES
float Brightness(vec2 at) { return texture(picture, at).g; }

vec3 Sample() {
  vec2 texel = 1.0 / vec2(textureSize(picture, 0));
  vec2 across = vec2(0.5, -0.5) * texel;
  float rising = Brightness(uv + 0.5 * texel) - Brightness(uv - 0.5 * texel);
  float falling = Brightness(uv + across) - Brightness(uv - across);
  vec2 along = vec2(falling - rising, rising + falling);
  float weaker = min(abs(along.x), abs(along.y));
  vec2 reach = clamp(along / (weaker + 0.04), -2.0, 2.0) * texel * 0.36;
  return 0.5 * (texture(picture, uv + reach).rgb + texture(picture, uv - reach).rgb);
}
#else
vec3 Sample() { return texture(picture, uv).rgb; }
#endif

void main() {
  // Slightly darker corners draw the eye to the middle.
  vec2 fromCentre = uv - 0.5;
  float rim = dot(fromCentre, fromCentre);
  pixel = vec4(Sample() * (1.0 - rim * rim * vec3(0.5, 0.56, 0.48)), 1.0);
}
#endif
