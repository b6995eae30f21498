// Meshes, for one of three purposes: LIT, OUTLINE or DEPTH_ONLY. Faces are flat, so the light is worked out at
// their corners; a pixel only decides how much of the sun reaches it and how much haze lies before it.

#ifdef LIT
BLENDED vec4 shaded;   // the colour out of the sun, and the opacity
BLENDED vec3 sunlit;   // what the sun adds to it
BLENDED vec2 hazing;   // distance into the haze in halfway lengths, and how much of it this surface takes
#ifdef TEXTURED
BLENDED vec2 pictureUv;
#endif
#ifdef CAST_SHADOWS
BLENDED vec3 shadowPoint;
uniform vec2 shadowTexel;  // as a share of the map, and in metres
#endif
#ifdef GROUND_SHADE
BLENDED vec3 shadePoint;   // on the map, and its height in metres
#endif
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in int bone;
layout(location = 5) in float glow;
layout(location = 6) in vec3 swell;

uniform mat4 viewProjection;
uniform vec3 eye;

#ifdef SKINNED
uniform vec4 boneRows[3 * 64];
mat4x3 Placement() { return transpose(mat3x4(boneRows[3 * bone], boneRows[3 * bone + 1], boneRows[3 * bone + 2])); }
#else
uniform mat4 placement;
mat4x3 Placement() { return mat4x3(placement); }
#endif

#ifdef LIT
uniform vec3 toSun;
uniform vec4 sunLight, skyLight, groundLight;
uniform vec2 hazeRange;
uniform vec4 tint, wash, tiling;
uniform float materialGlow, materialHaze;
uniform mat4 sunViewProjection;
uniform vec4 groundShadeArea;

const float kHazeCeiling = 90.0;  // metres: peaks stand clearer than their feet
const vec3 kShadeTint = vec3(0.03, 0.025, 0.065);  // keeps shade cool, even on paint with no blue in it

void Light(vec3 point, vec3 facing) {
  vec4 paint = color * tint;
  float lit = 1.0 - max(glow, materialGlow);
  float towardsSun = max(dot(facing, toSun), 0.0);
  // A low sun should still warm the ground, so grazing light counts for more than it would.
  float sun = towardsSun * (1.9 - 0.9 * towardsSun);
  // Shaded faces differ a little by their bearing, or a model's facets would melt together there.
  vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5) *
                 (1.0 + 0.09 * dot(facing.xz, vec2(toSun.z, -toSun.x)) + 0.06 * dot(facing, toSun));
  vec3 inShade = mix(paint.rgb, paint.rgb * ambient + kShadeTint, lit);
  shaded = vec4(mix(inShade, wash.rgb, wash.a), paint.a);
  sunlit = (paint.rgb * sunLight.rgb - kShadeTint) * (sun * lit * (1.0 - wash.a));
  hazing = vec2((gl_Position.w - hazeRange.x) / hazeRange.y,
                materialHaze * (1.0 - 0.35 * clamp(point.y / kHazeCeiling, 0.0, 1.0)));
#ifdef TEXTURED
  pictureUv = uv * tiling.xy + tiling.zw;
#endif
#ifdef CAST_SHADOWS
  // Looking up from just outside the surface keeps it from shadowing itself.
  vec3 lifted = point + (facing * 2.2 + toSun) * shadowTexel.y;
  shadowPoint = (sunViewProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef GROUND_SHADE
  vec3 outside = position + normal * vec3(0.55, 0.05, 0.55);
  shadePoint = vec3((outside.xz - groundShadeArea.xy) / groundShadeArea.zw, outside.y);
#endif
}
#endif

uniform float outlineWidth;  // metres for each metre of distance

void main() {
  mat4x3 toWorld = Placement();
  vec3 point = toWorld * vec4(position, 1.0);
#ifdef OUTLINE
  // Pushed back as well as out, so that it shows around the figure and not between its parts.
  vec3 away = point - eye;
  point += normalize(mat3(toWorld) * swell) * (outlineWidth * length(away)) + normalize(away) * 0.15;
#endif
  gl_Position = viewProjection * vec4(point, 1.0);
#ifdef LIT
  Light(point, normalize(mat3(toWorld) * normal));
#endif
}
#endif

#ifdef FRAGMENT
out vec4 pixel;

#if defined(LIT)
uniform vec4 hazeColor;
uniform float coverage;  // 0 only adds light
uniform sampler2D picture, groundShade;
uniform highp sampler2DShadow shadowMap;

#ifdef CAST_SHADOWS
// Towards the rim of the shadow map, the painted shade takes over.
float SunPastCasters(float beyond) {
  vec3 first = vec3(0.95, 0.4, 0.0) * shadowTexel.x, second = vec3(-first.y, first.x, 0.0);
  float sun = 0.25 * (texture(shadowMap, shadowPoint + first) + texture(shadowMap, shadowPoint - first) +
                      texture(shadowMap, shadowPoint + second) + texture(shadowMap, shadowPoint - second));
  vec3 fromCentre = abs(shadowPoint - 0.5);
  return mix(sun, beyond, clamp(max(fromCentre.x, max(fromCentre.y, fromCentre.z)) * 20.0 - 9.0, 0.0, 1.0));
}
#endif

void main() {
  float sun = 1.0;
  float open = 1.0;
#ifdef GROUND_SHADE
  vec2 below = texture(groundShade, shadePoint.xy).rg - shadePoint.z;
  float hemmedIn = max(below.x, 0.0);
  open = 1.0 - 0.24 * hemmedIn / (hemmedIn + 0.5);
  sun = 1.0 - 0.8 * clamp(below.y * 2.6, 0.0, 1.0);
#endif
#ifdef CAST_SHADOWS
  sun = SunPastCasters(sun);
#endif
  vec4 surface = vec4((shaded.rgb + sunlit * sun) * open, 1.0);
#ifdef TEXTURED
  surface *= texture(picture, pictureUv);
#endif
  float depth = max(hazing.x, 0.0);
  surface.rgb = mix(surface.rgb, hazeColor.rgb * (surface.a * coverage), hazing.y * depth / (depth + 1.0));
  pixel = vec4(surface.rgb, surface.a * coverage) * shaded.a;
}
#elif defined(OUTLINE)
uniform vec4 outlineColor;
void main() { pixel = vec4(outlineColor.rgb, 1.0); }
#else
void main() { pixel = vec4(1.0); }
#endif
#endif
