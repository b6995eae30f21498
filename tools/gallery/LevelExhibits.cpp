// Each level from each of its covers, with a gunman posed at every place where one can be.
#include <fmt/core.h>

#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "content/levels/Dressing.h"
#include "content/levels/LevelFile.h"
#include "content/levels/Scenery.h"
#include "content/models/Guns.h"
#include "content/models/Items.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tools/gallery/Exhibit.h"

namespace {

// The graph gets one state and no transition, so the figure holds that one clip for as long as the
// exhibit runs. The revolver hangs on the hand socket and follows the hand through the pose.
void Pose(SceneObject& stand, const Placement& place, Look look, Motion motion) {
  SceneObject& root = stand.AddChild("Figure", place.position);
  root.SetLocalEuler({0, place.yaw, 0});
  const Figure figure = BuildFigure(root, look);
  figure.rightHandSocket->Add<MeshRenderer>(OutlawRevolver().mesh);
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Pose", FigureClip(motion));
  figure.animator->SetGraph(graph);
}

void BuildFight(SceneObject& stand, const LevelDescription& level, const FightDescription& fight) {
  const Placement& seat = fight.cover.seat;
  BuildScenery(stand, level);
  for (const Vec3& place : fight.barrels)
    stand.AddChild("Barrel", place).Add<MeshRenderer>(items::RedBarrel());
  for (const Vec3& place : fight.bottles) stand.AddChild("Bottle", place).Add<MeshRenderer>(items::Bottle(0));
  // Starts the outfits at the level's prop count, so levels can begin with different looks while a
  // given level keeps its own. With 7 props and 3 looks, the gunmen would wear looks 1, 2, 0, 1.
  std::size_t outfit = level.props.size();
  for (const Vec3& place : GunmenOf(fight)) {
    // Half a turn from the seat's yaw makes the gunmen face back towards the cover: a seat at 30
    // gives 210.
    Pose(stand, {place, seat.yaw + 180}, kBanditLooks[outfit++ % kBanditLooks.size()], Motion::Aim);
  }
  Pose(stand, seat, Look::Drifter, fight.cover.leftHanded ? Motion::CoverLeft : Motion::CoverRight);

  // This camera makes Photograph leave out its own framing. It sits behind the seat, in the seat's
  // own axes, and changes sides with the cover's hand.
  SceneObject& shoulder =
      stand.AddChild("Camera", seat.ToWorld({fight.cover.leftHanded ? -0.55f : 0.55f, 2.1f, -3.9f}));
  shoulder.LookAt(seat.ToWorld({0, 1.6f, 15}));
  shoulder.Add<Camera>().fieldOfView = 60;
}

const Exhibits kLevels{
    "levels", [](ExhibitList& list) {
      for (const std::string& name : LevelNames("")) {
        const LevelDescription& level = LevelNamed(name);
        int number = 0;
        for (const FightDescription& fight : level.fights) {
          // The build runs long after this loop, so level and fight must refer to descriptions
          // that outlive the list. Numbers start at 1.
          list.push_back({.name = fmt::format("{}-{}", name, ++number),
                          .build = [&level, &fight](SceneObject& stand) { BuildFight(stand, level, fight); },
                          .portrait = true});
        }
      }
    }};

}  // namespace
