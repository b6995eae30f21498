/*
 * Measures the built figures and their animation clips: track names, joint angles, bone heights,
 * foot speed, aim and ray hits. The fixture builds a figure anew for each test, and Play gives it
 * a graph with a single state and runs frames, so that the bones have moved before they are
 * measured. The clips of the horse and the arms are checked against their own models without being
 * played.
 */
#include "content/figures/BodyShapes.h"
#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "content/figures/FirstPersonArms.h"
#include "content/figures/Horse.h"
#include "content/figures/Pose.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "tests/support/RuntimeTest.h"

namespace {

constexpr std::array kArmaments{Armament::Pistol, Armament::TwoPistols, Armament::Rifle};

std::vector<ClipPtr> HumanClips() {
  std::vector<ClipPtr> clips;
  for (const Armament armament : kArmaments) {
    for (int i = 0; i < kMotionCount; ++i) clips.push_back(FigureClip(Motion{i}, armament));
  }
  return clips;
}

class FiguresTest : public RuntimeTest {
 protected:
  void Play(ClipPtr clip) {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Only", std::move(clip));
    figure.animator->SetGraph(graph);
    RunFrames();
  }

  Figure figure = BuildFigure(CreateObject("Cowboy"), Look::Drifter);
};

TEST_F(FiguresTest, EveryClipFindsItsBonesAndEveryLoopClosesWithoutAJump) {
  const auto check = [](const ClipPtr& clip, SceneObject& root) {
    for (const ClipTrack& track : clip->tracks) {
      SCOPED_TRACE(clip->name + " " + track.object);
      EXPECT_TRUE(root.FindNamed(track.object));
      if (clip->loops) {
        // A loop goes from its last key straight back to its first, so the two rotations have to
        // agree.
        EXPECT_LT(AngleBetween(track.rotations.front(), track.rotations.back()), 0.5f);
      }
    }
  };
  for (const ClipPtr& clip : HumanClips()) check(clip, *figure.root);
  const Horse horse = BuildHorse(CreateObject("Horse"));
  // The loop stops at FallSideways, so a motion placed after it in the enum needs this bound
  // moved.
  for (int i = 0; i <= static_cast<int>(HorseMotion::FallSideways); ++i)
    check(HorseClip(HorseMotion{i}), *horse.root);
  const FirstPersonArms arms = BuildFirstPersonArms(CreateObject("Arms"));
  for (int i = 0; i <= static_cast<int>(ArmsMotion::ThrowDynamite); ++i)
    check(ArmsClip(ArmsMotion{i}), *arms.root);
}

TEST_F(FiguresTest, NoLimbFlipsOverOrSinksIntoTheGround) {
  for (const ClipPtr& clip : HumanClips()) {
    float lowest = 1;
    // Play is the initialiser, so its frames have already run at the first sample; sampling ends
    // when the clip has been through once.
    for (Play(clip); figure.animator->NormalizedTime() < 1; RunFrames()) {
      for (const auto& bone : figure.bones) lowest = std::min(lowest, bone->Position().y);
    }
    EXPECT_GT(lowest, 0) << clip->name;
    // first() needs at least kBoneCount tracks in the clip; the tracks after those are left out of
    // this check.
    for (const ClipTrack& track : std::span(clip->tracks).first(kBoneCount)) {
      for (std::size_t key = 1; key < track.rotations.size(); ++key) {
        EXPECT_LT(AngleBetween(track.rotations[key - 1], track.rotations[key]), 80)
            << clip->name << " " << track.object << " " << key;
      }
    }
  }
}

TEST_F(FiguresTest, APlantedFootKeepsPaceWithTheGround) {
  for (const auto& [motion, speed] : {std::pair{Motion::Walk, kWalkSpeed}, {Motion::Run, kRunSpeed}}) {
    Play(FigureClip(motion));
    RunFrames(2);
    const float before = figure[Bone::LeftFoot].Position().z;
    RunFrames(4);
    // He walks on the spot, so a planted foot slides back as fast as he should advance: the z it
    // loses over four frames, divided by their duration, has to be within a tenth of the speed.
    EXPECT_NEAR((before - figure[Bone::LeftFoot].Position().z) / (4 * kFrame), speed, 0.1f * speed);
  }
}

TEST_F(FiguresTest, TheSolversAimARifleWithBothHandsOnIt) {
  const FigureSolvers solvers = AddSolvers(figure);
  solvers.aim->target = CreateObject("Target");
  solvers.aim->target->SetPosition({6, 5, 12});
  solvers.aim->weight = 1;
  solvers.arm->SetEnabled(true);
  Play(FigureClip(Motion::Aim, Armament::Rifle));

  const SceneObject& gun = *figure.rightHandSocket;
  EXPECT_LT(AngleBetween(gun.Forward(), solvers.aim->target->Position() - gun.Position()), 1);
  // The foregrip is a point in the gun's own space, so it is turned into world space before the
  // left hand is compared with it.
  EXPECT_LT(glm::distance(figure.leftHandSocket->Position(), gun.PointToWorld(kForegrip)), 0.02f);
}

TEST_F(FiguresTest, ARayStrikesTheHeadWhereTheClipHasPutIt) {
  const Ragdoll ragdoll = BuildRagdoll(*figure.root, RagdollBonesOf(figure));
  const auto strikesHeadAt = [&](float height) {
    const auto hit = Physics::Raycast({{0, height, 10}, -kForward});
    return hit && hit->collider == ragdoll.head;
  };
  Play(FigureClip(Motion::Aim));
  EXPECT_TRUE(strikesHeadAt(1.62f));
  Play(FigureClip(Motion::Crouch));
  // The height that struck the standing head has to miss now, and 0.92 has to strike. Colliders
  // left behind in the standing pose would fail here.
  EXPECT_FALSE(strikesHeadAt(1.62f));
  EXPECT_TRUE(strikesHeadAt(0.92f));
}

TEST_F(FiguresTest, EveryBodyIsLeanAndBoundToRealBones) {
  for (int i = 0; i <= static_cast<int>(kBossLooks.back()); ++i) {
    const MeshPtr body = BodyMesh(Look{i});
    EXPECT_LT(body->TriangleCount(), 1500) << i;
    EXPECT_TRUE(std::ranges::all_of(body->vertices, [](const Vertex& vertex) {
      return vertex.bone >= 0 && vertex.bone < kBoneCount;
    })) << i;
  }
}

}  // namespace
