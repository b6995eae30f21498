/*
 * Holds the named times of day and builds the sky and sun for one of them. FindDaylight looks an
 * entry up by name, and BuildDaylight hangs the atmosphere, clouds, stars and sun under one Sky
 * object, turning the sun by the yaw it is given. The clouds are scattered by seeded dice, so the
 * same yaw and daylight give the same sky again.
 */
#include "content/levels/Daylight.h"

#include "content/models/Sky.h"
#include "content/shapes/Dice.h"
#include "platform/math/Numbers.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr Color kSandLight{0.78f, 0.68f, 0.62f};  // thrown up under the porches by sunlit ground

// A field left out keeps the default of its struct, as most of the afternoon's do. Designated
// fields must follow the order in which the struct declares them, or the table won't compile.
const Daylight kDaylights[] = {
    {.name = "morning",
     .air = {.zenith = Color::Hex(0x6FB2DA),
             .sky = Color::Hex(0xB4DCE4),
             .horizon = Color::Hex(0xFCE6BE),
             .skyLight{0.68f, 0.68f, 0.80f},
             .groundLight = kSandLight,
             .haze = Color::Hex(0xF4DFC0),
             .hazeHalfway = 150},
     .sunColor{0.54f, 0.47f, 0.28f},
     .sunHeight = 29,
     .sunBearing = 152},
    {.name = "noon",
     .air = {.zenith = Color::Hex(0x4AA0DA),
             .sky = Color::Hex(0x8FCBE4),
             .groundLight = kSandLight,
             .hazeHalfway = 230},
     .sunColor{0.46f, 0.43f, 0.29f},
     .sunHeight = 40,
     .sunBearing = -156},
    {.name = "afternoon",
     .air = {.groundLight = kSandLight},
     .sunColor{0.55f, 0.46f, 0.25f},
     .sunHeight = 31},
    {.name = "sunset",
     .air = {.zenith = Color::Hex(0x6A6FB0),
             .sky = Color::Hex(0xF0A088),
             .horizon = Color::Hex(0xFFCE7E),
             .skyLight{0.68f, 0.63f, 0.80f},
             .groundLight{0.74f, 0.63f, 0.68f},
             .haze = Color::Hex(0xF5B484),
             .hazeHalfway = 130},
     .sunColor{0.56f, 0.43f, 0.19f},
     .sunHeight = 27,
     .sunBearing = -153,
     .clouds = Color::Hex(0xFFD2A6)},
    {.name = "afterglow",
     .air = {.zenith = Color::Hex(0x504A98),
             .sky = Color::Hex(0xD87C90),
             .horizon = Color::Hex(0xFFAE68),
             .skyLight{0.65f, 0.61f, 0.82f},
             .groundLight{0.70f, 0.61f, 0.73f},
             .haze = Color::Hex(0xE59878),
             .hazeHalfway = 120},
     .sunColor{0.54f, 0.39f, 0.19f},
     .sunHeight = 26,
     .sunBearing = 154,
     .clouds = Color::Hex(0xF7A994),
     .lampsLit = true},
    {.name = "dusk",
     .air = {.zenith = Color::Hex(0x252F6A),
             .sky = Color::Hex(0x6E62A8),
             .horizon = Color::Hex(0xF0A080),
             .skyLight{0.60f, 0.57f, 0.86f},
             .groundLight{0.72f, 0.62f, 0.76f},
             .haze = Color::Hex(0xA07C9C),
             .hazeHalfway = 130},
     .sunColor{0.52f, 0.38f, 0.20f},
     .sunHeight = 25,
     .sunBearing = -158,
     .clouds = Color::Hex(0xB283AC),
     .lampsLit = true,
     .starry = true},
    {.name = "moonlight",
     .air = {.zenith = Color::Hex(0x141C48),
             .sky = Color::Hex(0x33478A),
             .horizon = Color::Hex(0x8290C0),
             .skyLight{0.48f, 0.54f, 0.92f},
             .groundLight{0.68f, 0.66f, 0.88f},
             .haze = Color::Hex(0x5A68A0),
             .hazeHalfway = 120},
     .sunColor{0.36f, 0.37f, 0.34f},
     .sunHeight = 33,
     .sunBearing = 157,
     .clouds = Color::Hex(0x52629F),
     .lampsLit = true,
     .starry = true},
};

// Haze is off because the clouds hang at 480 to 700, more than twice the largest hazeHalfway in
// the table, and would fade into it.
void Hang(SceneObject& object, MeshPtr mesh, Color color) {
  object.Add<MeshRenderer>(std::move(mesh), Material{.color = color, .haze = 0}).castsShadow = false;
}

void BuildClouds(SceneObject& parent, Color color, Dice dice) {
  constexpr int kClouds = 34;
  for (int i = 0; i < kClouds; ++i) {
    // An even ring with a little jitter: 360 / 34 is about 10.6 degrees a cloud, so no side of the
    // sky is left bare.
    const float bearing = 360.0f * static_cast<float>(i) / kClouds + dice.Spread(4);
    // A negative pitch looks up. Even clouds hang low, 9 to 17 degrees, and odd ones high, 19 to
    // 33, so that neighbours fall in separate bands.
    const Quat towards = FromEuler({i % 2 == 0 ? -dice.Between(9, 17) : -dice.Between(19, 33), bearing, 0});
    SceneObject& cloud = parent.AddChild("Cloud", towards * kForward * dice.Between(480, 700));
    // The same turn that placed the cloud also faces it, so each one shows the centre the same
    // side.
    cloud.SetLocalRotation(towards);
    Hang(cloud, sky::Cloud(dice.Range(0, sky::kCloudLooks)), color);
  }
}

}  // namespace

// The match is exact, and an unknown name gives null, which the caller has to check. The pointer
// leads into the static table, so it stays valid and must not be freed.
const Daylight* FindDaylight(std::string_view name) {
  const auto found = std::ranges::find(kDaylights, name, &Daylight::name);
  return found == std::end(kDaylights) ? nullptr : &*found;
}

void BuildDaylight(SceneObject& parent, const Daylight& daylight, float yaw) {
  SceneObject& sky = parent.AddChild("Sky");
  sky.Add<Atmosphere>(daylight.air);
  // The seed is the sun's bearing in the world, rounded: noon at yaw 90 gives 90 - 156 = -66.
  BuildClouds(sky, daylight.clouds, Dice(RoundToInt(yaw + daylight.sunBearing)));
  // The local variable sky doesn't hide the namespace here, since a name before :: is never looked
  // up among variables.
  if (daylight.starry) Hang(sky.AddChild("Stars"), sky::Stars(), kWhite);

  SceneObject& sun = sky.AddChild("Sun");
  // Points the light away from the sun: sunHeight tips it downwards, and the 180 turns it from the
  // sun's bearing to the opposite one. Morning at yaw 0 gives a pitch of 29 and a heading of 332.
  sun.SetLocalEuler({daylight.sunHeight, yaw + daylight.sunBearing + 180, 0});
  sun.Add<Light>().color = daylight.sunColor;
}
