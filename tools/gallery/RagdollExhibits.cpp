// Figures let fall from the poses in which they are shot.
#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "platform/animation/ClipDeck.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "tools/gallery/Exhibit.h"

namespace {

// Used both for the release and for the first picture, so the two must stay together.
constexpr float kShotAt = 0.3f;

void BuildFall(SceneObject& stand, Motion motion, float blastPower) {
  stand.Add<BoxCollider>(Vec3{600, 2, 600}, -kUp);
  const Figure figure = BuildFigure(stand.AddChild("Figure"), Look{});
  const Ragdoll ragdoll = BuildRagdoll(*figure.root, RagdollBonesOf(figure));
  auto& deck = figure.root->Add<ClipDeck>();
  deck.Play(FigureClip(motion));
  // The clip has to stop first, or it would go on posing the bones that the bodies now move. The
  // ragdoll is captured by value because BuildFall has returned by the time this runs.
  deck.Invoke("Fall", kShotAt, [&deck, ragdoll, blastPower] {
    deck.SetEnabled(false);
    for (const Ref<Collider>& part : ragdoll.colliders) {
      // Comes before the force, since a kinematic body does not answer to forces.
      part->Body()->SetKinematic(false);
      part->Body()->AddExplosionForce(blastPower, {0.5f, 0.5f, 1.5f}, 4, 3);
    }
  });
}

Exhibit Fall(std::string name, Motion motion, float blastPower = 0) {
  // The blast comes from in front, at z 1.5, so the focus grows backwards and upwards: 5 gives z
  // from -4.6 to 0.4 and a height of 4.5, while 2 gives -1.6 to 0.4 and 1.8. A fixed focus is
  // needed because a measured one would fit only the pose at the first moment.
  const float room = blastPower > 0 ? 5 : 2;
  return {.name = std::move(name),
          .build = [=](SceneObject& stand) { BuildFall(stand, motion, blastPower); },
          .moments = {kShotAt, 0.5f, 0.7f, 0.9f, 1.3f, 3.3f},
          .views = {{22, 240, 0}},
          .focus = {{-0.6f, 0, 0.4f - room}, {0.6f, 0.9f * room, 0.4f}}};
}

const Exhibits kRagdolls{"ragdoll", [](ExhibitList& list) {
                           list = {Fall("aiming", Motion::Aim), Fall("crouching", Motion::Crouch),
                                   Fall("running", Motion::Run), Fall("blasted", Motion::Idle, 500)};
                         }};

}  // namespace
