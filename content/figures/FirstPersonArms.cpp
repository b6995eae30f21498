/*
 * Models a pair of first-person arms from an outfit and hangs them on a skeleton under the given
 * root. Only the right hand and forearm are shaped; the left ones are their mirror image, bound to
 * the left bones. The finished mesh is kept per look, so building arms or changing their look
 * reuses one already made.
 */
#include "content/figures/FirstPersonArms.h"

#include <map>

#include "content/figures/ArmsSkeleton.h"
#include "content/figures/Loft.h"
#include "content/figures/Outfit.h"
#include "content/figures/Rig.h"
#include "content/shapes/Shapes.h"
#include "platform/animation/Animator.h"
#include "platform/math/Numbers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace first_person;

// One unbroken tube through the knuckles, with a rounded tip.
Shape Finger(const std::vector<Vec3>& knuckles, float radius, Color color) {
  // Needs at least two knuckles: the direction at each one is taken from its neighbours, and a
  // single point would give a zero vector.
  const int last = CountOf(knuckles) - 1;
  std::vector<Girth> girths;
  for (int i = 0; i <= last; ++i) {
    const auto place = static_cast<float>(i);
    const float girth = radius * (1 - 0.07f * place);
    girths.push_back({place, girth, girth});
  }
  // The fractions round off the tip: the warp turns 0.2 and 0.25 past the last knuckle into 0.6
  // and 0.75 of the radius beyond it.
  girths.push_back({last + 0.2f, radius * 0.45f, radius * 0.45f});
  girths.push_back({last + 0.25f, 0, 0});
  // A slice's height is the number of its knuckle.
  return Warped(Loft(girths, color), [&](Vec3 corner) {
    const int knuckle = ToInt(corner.y);
    // At an inner knuckle this runs from the one before to the one after, so the slice halves the
    // bend; at either end it follows the last stretch.
    const Vec3 along = Normalized(knuckles[std::min(knuckle + 1, last)] - knuckles[std::max(knuckle - 1, 0)]);
    const float beyond = (corner.y - static_cast<float>(knuckle)) * radius * 3;
    return knuckles[knuckle] + LookRotation(along) * Vec3{corner.x, -corner.z, beyond};
  });
}

// A right hand closed round a grip, its forefinger on the trigger.
Shape Hand(Color color) {
  // Lofted from the wrist to the knuckles; `forward` sinks a slice.
  Shape hand = Loft({{-0.095f, 0, 0, 0.028f},
                     {-0.085f, 0.022f, 0.026f, 0.028f},
                     {-0.055f, 0.033f, 0.04f, 0.018f},
                     {-0.024f, 0.032f, 0.046f, 0.012f},
                     {0.014f, 0.012f, 0.043f, 0.012f},
                     {0.022f, 0, 0.036f, 0.012f}},
                    color);
  // The turn comes first, so that corner.z runs from wrist to knuckles. Slices at 0.014 and 0.022
  // shift by 0.026, those at -0.055 and -0.024 by 0.008, and the two at the wrist by kWrist.x,
  // where the forearm is moved too.
  hand = Warped(hand.Turn(90, 0, 0), [](Vec3 corner) {
    return corner + kRight * (corner.z > 0 ? 0.026f : corner.z > -0.07f ? 0.008f : kWrist.x);
  });
  hand +=
      Finger({{0.026f, 0.02f, 0.004f}, {0.02f, 0.022f, 0.052f}, {-0.006f, 0.018f, 0.06f}}, 0.0125f, color);
  for (const float y : {-0.004f, -0.026f, -0.047f}) {
    hand += Finger({{0.028f, y, 0.004f},
                    {0.006f, y - 0.002f, 0.028f},
                    {-0.021f, y - 0.002f, 0.014f},
                    {-0.024f, y, -0.004f}},
                   0.0135f, color);
  }
  return hand += Finger({{-0.004f, -0.006f, -0.058f}, {-0.024f, 0.016f, -0.02f}, {-0.025f, 0.022f, 0.018f}},
                        0.018f, color);
}

// Runs from the wrist towards -Z, far enough to leave any view.
Shape Forearm(const Outfit& outfit) {
  const bool bare = outfit.sleeves != Outfit::Sleeves::Long;
  const Color sleeve = outfit.SleeveColor();
  const Color cuff = bare ? sleeve.Shaded(1.12f) : outfit.CuffColor();
  const Color wrist = outfit.gloves.value_or(outfit.skin);
  // Sleeves that are not long end further from the hand and are wider there. Two slices at the
  // same hem height, the second narrower, make the flat ring from which the wrist comes out.
  const float hem = bare ? -0.05f : -0.028f;
  const float girth = bare ? 0.046f : 0.041f;
  Shape forearm = Loft({{-0.6f, 0.065f, 0.068f},
                        {hem - 0.13f, girth + 0.011f, girth + 0.014f},
                        {hem - 0.052f, girth - 0.003f, girth, 0, 0, cuff},
                        {hem - 0.05f, girth + 0.003f, girth + 0.006f, 0, 0, cuff},
                        {hem, girth, girth + 0.003f, 0, 0, cuff.Shaded(0.7f)},
                        {hem, girth - 0.012f, girth - 0.009f, 0, 0, wrist},
                        {0, 0.026f, 0.03f, 0, 0, wrist},
                        {0.022f, 0, 0}},
                       sleeve);
  // The button is put on the -Z side, which the turn below brings to the top of the arm.
  if (!bare)
    forearm += shapes::Cylinder(0.008f, 0.006f, palette::kBrass, 6)
                   .Turn(90, 0, 0)
                   .Move(0, hem - 0.025f, -girth - 0.006f);
  return forearm.Turn(90, 0, 0).Move(kWrist);
}

MeshPtr ArmsMesh(Look look) {
  static std::map<Look, MeshPtr> meshes;
  // An empty slot means that this look has not been built; the reference stays good, as a map does
  // not move its entries.
  MeshPtr& mesh = meshes[look];
  if (mesh) return mesh;
  const Outfit outfit = OutfitOf(look);
  Shape hand = Hand(outfit.gloves.value_or(outfit.skin));
  Shape forearm = Forearm(outfit);
  Shape arms = hand.Bone(kRightHand);
  arms += forearm.Bone(kRightForearm);
  arms += hand.Mirror().Bone(kLeftHand);
  arms += forearm.Mirror().Bone(kLeftForearm);
  return mesh = arms.ToMesh();
}

}  // namespace

FirstPersonArms BuildFirstPersonArms(SceneObject& root, Look look) {
  const auto bones = AddBones(root, kJoints);
  SkinnedRenderer& mesh = AddSkin(root, "Arms", ArmsMesh(look), bones, kJoints);
  // Arms without a body would throw an odd shadow.
  mesh.castsShadow = false;
  return {root, root.Add<Animator>(), mesh, bones[kLeftHand], bones[kRightSocket]};
}

// Swapping the mesh is enough, since every look is bound to the same bones.
void DressArms(SkinnedRenderer& mesh, Look look) { mesh.mesh = ArmsMesh(look); }

// Sets the values outright, so calling it again does not shrink the bundle further.
void FitDynamiteToFist(SceneObject& bundle) {
  bundle.SetLocalPosition({-0.002f, 0.035f, 0.004f});
  bundle.SetLocalScale(0.5f);
}
