/*
 * Turns a pose's few controls into one key for each track of a human clip. The bones are first
 * placed in the figure's space, torso before limbs and the right hand before the left, since each
 * step reads turns set by the one before. The turns are then made relative to their parents and
 * written out. The pose methods return changed copies, so they can be chained from a shared base
 * pose.
 */
#include "content/figures/Pose.h"

#include <array>

#include "content/figures/Keyframes.h"

namespace {

// The bones as they stand in the figure's space.
class Placement {
 public:
  explicit Placement(Vec3 hips) : _hips(hips) {}

  Quat& Turn(Bone bone) { return _turns[IndexOf(bone)]; }

  // Its parents must have been turned.
  Vec3 Position(Bone bone) const {
    // Walks up to the hips, then adds each bone's rest offset as turned by its parent, so bone
    // lengths never change.
    if (bone == Bone::Hips) return _hips;
    const int parent = HumanJoints()[IndexOf(bone)].parent;
    return Position(Bone{parent}) + _turns[parent] * (RestPosition(bone) - RestPosition(Bone{parent}));
  }

  // Undoes the parent's turn: a bone at 50 degrees on a parent at 30, about the same axis, is
  // stored as 20.
  Quat LocalTurn(int bone) const {
    const int parent = HumanJoints()[bone].parent;
    return parent < 0 ? _turns[bone] : glm::conjugate(_turns[parent]) * _turns[bone];
  }

  // `upper` is the first of the limb's three bones.
  void Reach(Bone upper, Vec3 goal, Quat endTurn, Vec3 bendDirection, Hinge hinge) {
    const Bone lower{IndexOf(upper) + 1};
    const Bone end{IndexOf(upper) + 2};
    // Bone lengths are differences in height alone, which holds for limbs that hang straight down
    // at rest.
    const LimbTurns turns = SolveLimb(Position(upper), goal, RestPosition(upper).y - RestPosition(lower).y,
                                      RestPosition(lower).y - RestPosition(end).y, bendDirection, hinge);
    Turn(upper) = turns.upper;
    Turn(lower) = turns.lower;
    Turn(end) = endTurn;
  }

 private:
  Vec3 _hips;
  std::array<Quat, kBoneCount> _turns;
};

void PlaceArm(Placement& body, Bone upperArm, Vec3 grip, Quat aim) {
  // The aim belongs to the socket, so the socket's own turn is taken off to get the hand's, and
  // its offset is taken off the grip to get the wrist.
  const Quat hand = aim * glm::conjugate(FromEuler(kHandSocketTurn));
  const Vec3 elbowOut{RestPosition(upperArm).x > 0 ? 0.55f : -0.55f, -0.6f, -0.6f};
  body.Reach(upperArm, grip - hand * kHandSocketOffset, hand, body.Turn(Bone::Chest) * elbowOut,
             Hinge::Elbow);
}

void PlaceLeg(Placement& body, Bone thigh, const Pose::Foot& foot) {
  // A leg straight down crossed with a hinge along +X gives +Z, so the knee bends forward; splay
  // swings that direction sideways.
  const Vec3 hingeAxis = body.Turn(Bone::Hips) * AngleAxis(foot.splay, kUp) * kRight;
  body.Reach(thigh, foot.ankle, FromEuler(foot.turn),
             glm::cross(foot.ankle - body.Position(thigh), hingeAxis), Hinge::Knee);
}

Placement Place(const Pose& pose) {
  using enum Bone;
  Placement body(pose.hips);
  body.Turn(Hips) = FromEuler(pose.hipsTurn);
  body.Turn(Chest) = FromEuler(pose.chestTurn);
  body.Turn(Spine) = Slerp(body.Turn(Hips), body.Turn(Chest), 0.5f);
  body.Turn(Head) = FromEuler(pose.headTurn);

  const Vec3 gun = body.Position(RightUpperArm) + pose.right.reach;
  const Quat aim = FromEuler(pose.right.aim);
  PlaceArm(body, RightUpperArm, gun, aim);
  // `support` blends place and turn together: 0 leaves the left hand to its own controls, 1 fixes
  // it to the gun, and values between carry it across.
  PlaceArm(body, LeftUpperArm,
           Lerp(body.Position(LeftUpperArm) + pose.left.reach, gun + aim * pose.supportAt, pose.support),
           Slerp(FromEuler(pose.left.aim), aim * FromEuler(kForegripTurn), pose.support));
  PlaceLeg(body, LeftThigh, pose.leftFoot);
  PlaceLeg(body, RightThigh, pose.rightFoot);
  return body;
}

}  // namespace

// The head's turn is in the figure's space and does not follow the chest: 20 degrees with a share
// of 0.5 bows the head by 10, and a share of 0 keeps its gaze.
Pose Pose::Bent(Vec3 degrees, float headShare) const {
  Pose pose = *this;
  pose.chestTurn += degrees;
  pose.headTurn += degrees * headShare;
  return pose;
}

Pose Pose::Shifted(Vec3 offset) const {
  Pose pose = *this;
  pose.hips += offset;
  return pose;
}

// `supportAt`, `splay` and `twirl` are left alone, as they are relative to the gun or the hips and
// swing along with them.
Pose Pose::Facing(float yaw) const {
  Pose pose = *this;
  for (Vec3* place :
       {&pose.hips, &pose.left.reach, &pose.right.reach, &pose.leftFoot.ankle, &pose.rightFoot.ankle}) {
    *place = AngleAxis(yaw, kUp) * *place;
  }
  for (Vec3* turn : {&pose.hipsTurn, &pose.chestTurn, &pose.headTurn, &pose.left.aim, &pose.right.aim,
                     &pose.leftFoot.turn, &pose.rightFoot.turn}) {
    turn->y += yaw;
  }
  return pose;
}

Pose Pose::WithRight(Vec3 reach, Vec3 aim) const {
  Pose pose = *this;
  pose.right = {reach, aim};
  return pose;
}

Pose Pose::WithLeft(Vec3 reach, Vec3 aim) const {
  Pose pose = *this;
  pose.left = {reach, aim};
  // Otherwise a supporting pose would go on holding the hand to the gun and ignore the new reach
  // and aim.
  pose.support = 0;
  return pose;
}

Pose Pose::WithHands(Vec3 reach, Vec3 aim) const {
  return WithRight(reach, aim).WithLeft(MirroredPlace(reach), MirroredTurn(aim));
}

Pose Pose::WithFeet(Foot newLeft, Foot newRight) const {
  Pose pose = *this;
  pose.leftFoot = newLeft;
  pose.rightFoot = newRight;
  return pose;
}

Pose Pose::Looking(Vec3 turn) const {
  Pose pose = *this;
  pose.headTurn = turn;
  return pose;
}

Pose Pose::Supporting(Vec3 at) const {
  Pose pose = *this;
  pose.support = 1;
  pose.supportAt = at;
  return pose;
}

// The socket's track must stay last, after one track per bone in bone order, because
// `WriteHumanKey` finds it with `back()`.
std::vector<ClipTrack> HumanTracks() {
  std::vector<ClipTrack> tracks = EmptyTracks(HumanJoints());
  tracks.push_back({std::string(kRightHandSocket)});
  return tracks;
}

void WriteHumanKey(const Pose& pose, std::vector<ClipTrack>& tracks) {
  const Placement body = Place(pose);
  // Only the hips get position keys; the other tracks receive rotations alone.
  tracks[IndexOf(Bone::Hips)].positions.push_back(pose.hips);
  for (int bone = 0; bone < kBoneCount; ++bone) tracks[bone].rotations.push_back(body.LocalTurn(bone));
  tracks.back().rotations.push_back(FromEuler(kHandSocketTurn) * AngleAxis(pose.twirl, kRight));
}
