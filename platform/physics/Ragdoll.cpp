/*
 * Builds a ragdoll on a skeleton: it hangs a collider, a kinematic body and, for parts with a
 * parent, a joint on the bones. The trunk comes first, from the hips up, because a joint needs its
 * parent's body; the limbs then hang on the chest and the hips. Measurements are read from where
 * the bones stand during the build, so the skeleton must be in its rest pose. Later, when a body
 * is set free, a handler wired here gives it its first velocity.
 */
#include "platform/physics/Ragdoll.h"

#include "platform/physics/BodyJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace {

// Limbs are given for the right side.
struct PartKind {
  float mass;
  // A figure that is simply let go sinks onto its heels. This is the velocity, in the figure's frame, at
  // which the part sets off instead: the knees buckle and the trunk goes over backwards and a little to one
  // side.
  Vec3 topple;
  // Positive X swings a hanging limb back and bows the trunk; positive Z swings it outwards.
  Vec3 minAngles{0};
  Vec3 maxAngles{0};
  float stiffness = 0;
};

const PartKind kHips{2, {0.3f, 0.5f, -0.9f}};
const PartKind kChest{2, {0.8f, 1.2f, -2.8f}, {-20, -25, -15}, {40, 25, 15}, 0.8f};
const PartKind kHead{1, {1, 1.5f, -3.4f}, {-30, -50, -25}, {35, 50, 25}, 0.3f};
// The Z range starts at 8 and not at 0, so the limits hold the arm a little away from the trunk.
const PartKind kUpperArm{1, {1.2f, 1.2f, -2}, {-150, -45, 8}, {45, 45, 78}, 0.15f};
// With no room about Y and Z the elbow is a hinge. It bends towards negative X, the knee below
// towards positive X, so the forearm folds forwards and the shin backwards.
const PartKind kForearm{1, {1.5f, 2, -1}, {-125, 0, 0}, {0, 0, 0}, 0.1f};
const PartKind kThigh{1.6f, {0.2f, 0.3f, 0.2f}, {-85, -20, -3}, {15, 35, 40}, 0.4f};
const PartKind kShin{1.2f, {0.2f, 0.3f, 0.8f}, {0, 0, 0}, {110, 0, 0}, 0.3f};

constexpr float kFriction = 0.8f;
constexpr float kDrag = 0.1f;
constexpr float kAngularDrag = 1.2f;
constexpr float kMaxSpin = 14;

enum class Side { Left, Middle, Right };

// Lives for one build: it refers to the caller's figure and measurements and gathers the result in
// a member, which `Make` moves out at the end. Call `Make` once.
class RagdollMaker {
 public:
  RagdollMaker(SceneObject& figure, const RagdollBuild& build) : _figure(figure), _build(build) {}

  Ragdoll Make(const RagdollBones& bones) {
    // The box of the hips reaches one leg radius below the bone, over the tops of the thighs.
    RigidBody& hips = AddTrunk(*bones.hips, kHips, _build.hipWidth, -_build.legRadius, *bones.chest, nullptr);
    RigidBody& chest = AddTrunk(*bones.chest, kChest, _build.chestWidth, 0, *bones.head, &hips);
    // The sphere's centre lies one radius above the bone, so that the sphere starts at the bone
    // and not around it.
    _ragdoll.head = bones.head->Add<SphereCollider>(_build.headRadius, kUp * _build.headRadius);
    AddPart(*_ragdoll.head, kHead, &chest, Side::Middle);
    for (const Side side : {Side::Left, Side::Right}) {
      const size_t index = side == Side::Left ? 0 : 1;
      AddLimb(bones.arms[index], kUpperArm, kForearm, _build.armRadius, chest, side);
      AddLimb(bones.legs[index], kThigh, kShin, _build.legRadius, hips, side);
    }
    return std::move(_ragdoll);
  }

 private:
  // The box runs from `bottom` up to the height of the next bone, both in this bone's frame. With
  // a top of 0.3 and a bottom of -0.1 it is 0.4 high and centred at 0.1.
  RigidBody& AddTrunk(SceneObject& bone, const PartKind& kind, float width, float bottom,
                      const SceneObject& next, RigidBody* parent) {
    const float top = bone.PointToLocal(next.Position()).y;
    auto& box = bone.Add<BoxCollider>(Vec3{width, top - bottom, _build.depth}, kUp * (top + bottom) / 2.f);
    return AddPart(box, kind, parent, Side::Middle);
  }

  void AddLimb(const RagdollBones::Limb& limb, const PartKind& upper, const PartKind& lower, float radius,
               RigidBody& trunk, Side side) {
    RigidBody& upperBody = AddPart(AddCapsule(*limb.upper, *limb.lower, radius), upper, &trunk, side);
    AddPart(AddCapsule(*limb.lower, *limb.end, radius), lower, &upperBody, side);
  }

  // The cap at the far end stands for the hand or the foot.
  static Collider& AddCapsule(SceneObject& bone, const SceneObject& next, float radius) {
    const Vec3 end = bone.PointToLocal(next.Position());
    // The extra 1.6 radii let the capsule overshoot the bone by 0.8 of a radius at either end. A
    // bone of 0.3 with a radius of 0.075 gives a length of 0.42, 0.06 beyond each joint.
    return bone.Add<CapsuleCollider>(radius, glm::length(end) + 1.6f * radius, end / 2.f, end);
  }

  RigidBody& AddPart(Collider& collider, const PartKind& kind, RigidBody* parent, Side side) {
    _ragdoll.colliders.emplace_back(collider);
    auto& body = collider.Object().Add<RigidBody>(BodyKind::Kinematic);
    body.mass = kind.mass;
    body.friction = kFriction;
    body.drag = kDrag;
    body.angularDrag = kAngularDrag;
    body.maxSpin = kMaxSpin;
    body.family = _figure;
    // The velocity is kept in the figure's frame and turned at the moment of release, so the fall
    // follows the way the figure then faces. The left side gets X mirrored: an upper arm sets off
    // at 1.2 on the right and -1.2 on the left. The body already counts as free when this runs,
    // otherwise it would ignore the velocity.
    body.Released.Wire(body, [&body, velocity = kind.topple * Vec3{side == Side::Left ? -1 : 1, 1, 1}] {
      body.SetVelocity(body.family->Rotation() * velocity);
    });
    if (parent) AddJoint(collider.Object(), kind, *parent, side);
    return body;
  }

  static void AddJoint(SceneObject& bone, const PartKind& kind, RigidBody& parent, Side side) {
    auto& joint = bone.Add<BodyJoint>();
    // A mirror image keeps turns about X and reverses those about Y and Z. Reversing also swaps
    // the lower and upper limit, hence the min and max below: an upper arm's Z range of 8 to 78
    // becomes -78 to -8 on the left.
    const Vec3 mirror = side == Side::Left ? Vec3{1, -1, -1} : Vec3{1};
    joint.minAngles = glm::min(kind.minAngles * mirror, kind.maxAngles * mirror);
    joint.maxAngles = glm::max(kind.minAngles * mirror, kind.maxAngles * mirror);
    joint.stiffness = kind.stiffness;
    joint.Connect(parent);
  }

  SceneObject& _figure;
  const RagdollBuild& _build;
  Ragdoll _ragdoll;
};

}  // namespace

Ragdoll BuildRagdoll(SceneObject& figure, const RagdollBones& bones, const RagdollBuild& build) {
  return RagdollMaker{figure, build}.Make(bones);
}
