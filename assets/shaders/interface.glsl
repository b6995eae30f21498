// The interface's paints, one for each switch: FLAT, BOX, SPRITE and GLYPH. The attributes are those of UiVertex.

BLENDED vec2 source;
BLENDED vec4 color;  // premultiplied
flat BLENDED vec4 shape;
flat BLENDED vec4 accent;
flat BLENDED float sharpness;

#ifdef VERTEX
uniform mat4 canvasToClip;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerSource;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec4 patchShape;
layout(location = 4) in vec4 patchAccent;
layout(location = 5) in float patchSharpness;

void main() {
  source = cornerSource;
  color = vec4(cornerColor.rgb * cornerColor.a, cornerColor.a);
  shape = patchShape;
  accent = patchAccent;
  sharpness = patchSharpness;
  gl_Position = canvasToClip * vec4(position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D sheet;
out vec4 pixel;

float Coverage(float inside) { return clamp(0.5 + inside * sharpness, 0.0, 1.0); }

void main() {
#if defined(FLAT)
  pixel = color;
#elif defined(BOX)
  vec2 corner = abs(source) - shape.xy + shape.z;
  float inside = shape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  float face = Coverage(inside - shape.w);
  pixel = color * face + vec4(accent.rgb, 1.0) * (accent.a * (Coverage(inside) - face));
#elif defined(SPRITE)
  vec4 tinted = texture(sheet, source) * color;
  pixel = vec4(mix(tinted.rgb, accent.rgb * tinted.a, accent.a), tinted.a);
#elif defined(GLYPH)
  pixel = color * Coverage(texture(sheet, source).r - 0.5 + shape.x);
#endif
}
#endif
