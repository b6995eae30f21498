// The sky: one triangle over the whole picture, as far away as can be.

BLENDED vec3 sight;

#ifdef VERTEX
uniform vec3 right, up, forward;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  sight = forward + right * corner.x + up * corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 zenith, sky, horizon, hazeColor, sunLight;
uniform vec3 toSun;
out vec4 pixel;

void main() {
  vec3 direction = normalize(sight);
  float height = direction.y;
  vec3 color = mix(hazeColor.rgb, horizon.rgb, clamp(height * 25.0, 0.0, 1.0));
  color = mix(color, sky.rgb, smoothstep(0.0, 0.26, height));
  color = mix(color, zenith.rgb, smoothstep(0.14, 0.62, height));

  float fromSun = 1.0 - dot(direction, toSun);
  float halo = 0.9 / (1.0 + 45.0 * fromSun);
  float disc = clamp((0.0012 - fromSun) * 9000.0, 0.0, 1.0);
  pixel = vec4(color + sunLight.rgb * (halo + 2.0 * disc), 1.0);
}
#endif
