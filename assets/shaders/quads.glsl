// Unlit, blended quads: particles, trails, lines and blob shadows. Colours are premultiplied.

BLENDED vec2 pictureUv;
BLENDED vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;

void main() {
  pictureUv = uv;
  tint = color;
  gl_Position = viewProjection * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 pixel;

void main() { pixel = texture(picture, pictureUv) * tint; }
#endif
