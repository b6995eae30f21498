/*
 * Builds the gallery's people, hats, horses and first-person arms, mostly by setting up a model,
 * putting something in its hands and playing a single clip on it. Animated exhibits take their
 * picture times from that same clip, so a longer clip is sampled more widely and still yields
 * eight frames. The builds run later than the code that lists them, so they keep copies of what
 * they need.
 */
#include <fmt/core.h>

#include "content/figures/Figure.h"
#include "content/figures/FirstPersonArms.h"
#include "content/figures/Horse.h"
#include "content/models/Guns.h"
#include "content/models/Items.h"
#include "content/shapes/Shapes.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tools/gallery/Exhibit.h"

namespace {

constexpr int kFramesOfAClip = 8;
// The looks are numbered in one run, heroes first. AddLooks and BuildLineUp rely on this to tell
// heroes from outlaws by the index alone.
constexpr int kLookCount = kHeroLooks.size() + kBanditLooks.size() + kBossLooks.size();
constexpr std::pair<Armament, const char*> kArmaments[] = {
    {Armament::Pistol, "pistol"}, {Armament::TwoPistols, "two-pistols"}, {Armament::Rifle, "rifle"}};

// The graph holds a single state, so the clip plays with no transition to or from anything else.
void Play(Animator& animator, ClipPtr clip) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Shown", std::move(clip));
  animator.SetGraph(graph);
}

std::vector<float> MomentsOf(const ClipPtr& clip) {
  std::vector<float> moments;
  // A loop's end looks like its start, so it is left out: 2 s give steps of 0.25 s and a last
  // frame at 1.75 s. A clip that does not loop is divided by 7 instead, which puts the eighth
  // frame at its very end.
  const float step = clip->Length() / (clip->loops ? kFramesOfAClip : kFramesOfAClip - 1);
  for (int frame = 0; frame < kFramesOfAClip; ++frame) moments.push_back(step * static_cast<float>(frame));
  return moments;
}

void Arm(SceneObject& leftSocket, SceneObject& rightSocket, Armament armament) {
  const std::vector<std::string_view> names = GunNames();
  // Depends on the order of GunNames(): the last name has to be a rifle and the first a pistol.
  // Two pistols are the same mesh in both hands.
  const MeshPtr gun = GunNamed(armament == Armament::Rifle ? names.back() : names.front()).mesh;
  rightSocket.Add<MeshRenderer>(gun);
  if (armament == Armament::TwoPistols) leftSocket.Add<MeshRenderer>(gun);
}

// The armament decides both the gun in hand and the variant of the clip, so the two cannot
// disagree.
Figure Perform(SceneObject& root, Look look, Motion motion, Armament armament = Armament::Pistol) {
  const Figure figure = BuildFigure(root, look);
  Arm(*figure.leftHandSocket, *figure.rightHandSocket, armament);
  Play(*figure.animator, FigureClip(motion, armament));
  return figure;
}

void AddLooks(ExhibitList& list) {
  for (int i = 0; i < kLookCount; ++i) {
    // The index is copied, since the loop is long over when the stand is built. One build serves
    // both the full-length picture and the face.
    const auto build = [i](SceneObject& stand) {
      const bool hero = i < std::ssize(kHeroLooks);
      const Figure figure = Perform(stand, Look{i}, hero ? Motion::Showcase : Motion::Idle);
      if (hero) AddGunBelt(figure);
    };
    list.push_back({.name = fmt::format("look/{:02}", i),
                    .build = build,
                    .views{{6, 200, 0}},
                    .focus = Bounds::Around(kUp * 1.03f, {0.7f, 2.06f, 0.3f})});
    list.push_back({.name = fmt::format("face/{:02}", i),
                    .build = build,
                    .views{{2, 200, 0}},
                    .focus = Bounds::Around(kUp * 1.6f, {0.5f, 0.8f, 0.2f}),
                    .ground = false});
  }
}

// The outlaws as the player meets them: 20 m off, half before timber and half before sand.
void BuildLineUp(SceneObject& stand) {
  constexpr float kSpacing = 1.1f;
  // This exhibit brings its own camera at eye height, so it needs no focus or views in the list.
  stand.AddChild("Eye", kUp * 1.6f).Add<Camera>().fieldOfView = 40;
  Shape backdrop = shapes::Block({400, 0.01f, 400}, palette::kSand);
  // Each block is 7 m wide and centred 3.5 m from the middle, so the two colours meet at x = 0, 3
  // m behind the row.
  backdrop += shapes::Block({7, 4, 1}, palette::kTimber).Move(-3.5f, 0, 23);
  backdrop += shapes::Block({7, 4, 1}, palette::kSand).Move(3.5f, 0, 23);
  stand.Add<MeshRenderer>(backdrop.ToMesh());
  float x = -6;
  // Starting after the heroes, the outlaws stand at x = -6, -4.9, -3.8 and so on. Even indices
  // carry a rifle, odd ones a pistol.
  for (int i = kHeroLooks.size(); i < kLookCount; ++i, x += kSpacing) {
    SceneObject& outlaw = stand.AddChild("Outlaw", {x, 0, 20});
    outlaw.SetEuler({0, 180, 0});
    Perform(outlaw, Look{i}, Motion::Aim, i % 2 ? Armament::Pistol : Armament::Rifle);
  }
}

void AddHats(ExhibitList& list) {
  for (int i = 0; i < kHatCount; ++i) {
    const auto build = [i](SceneObject& stand) {
      const Figure figure = BuildSkeleton(stand);
      // The heroes take turns as models when there are more hats than heroes. The figure is put
      // together from its parts here so that the hat can be chosen separately from the look.
      AddBody(figure, kHeroLooks[i % kHeroLooks.size()]);
      AddHat(figure, Hat{i});
    };
    list.push_back({.name = fmt::format("hat/{}", HatTitle(Hat{i})),
                    .build = build,
                    .focus = Bounds::Around(kUp * 1.8f, {0.7f, 0.7f, 0.3f}),
                    .ground = false});
  }
}

// The armament's number picks the performer from an array of three, so a new armament needs an
// entry there as well as in kArmaments.
void AddMotions(ExhibitList& list, Armament armament, const char* held) {
  // Between them they show how a vest, a long coat and a poncho take the motions.
  const Look performer = std::array{Look::Drifter, Look::Vaquero, Look::Marshal}[static_cast<int>(armament)];
  for (int i = 0; i < kMotionCount; ++i) {
    const ClipPtr clip = FigureClip(Motion{i}, armament);
    list.push_back(
        {.name = fmt::format("motion/{}/{}.", held, clip->name),
         .build = [=](SceneObject& stand) { AddGunBelt(Perform(stand, performer, Motion{i}, armament)); },
         .moments = MomentsOf(clip),
         .views{{10, 238, 0}},
         .focus = Bounds::Around(kUp, {0.4f, 2, 1.8f})});
  }
}

void AddArms(ExhibitList& list, Armament armament, const char* held) {
  // ThrowDynamite is included and has to stay the last of the motions, or those after it would get
  // no exhibit.
  for (int i = 0; i <= static_cast<int>(ArmsMotion::ThrowDynamite); ++i) {
    const ClipPtr clip = ArmsClip(ArmsMotion{i}, armament);
    const auto build = [=](SceneObject& stand) {
      auto& eye = stand.Add<Camera>();
      // The camera sits on the stand itself, with the field of view meant for the arms, so the
      // picture is framed by this eye and not by a focus.
      eye.fieldOfView = kArmsFieldOfView;
      eye.nearDistance = 0.1f;
      const FirstPersonArms arms = BuildFirstPersonArms(stand);
      // Relies on the order of the motions: from HoldDynamite on, the right hand holds a stick and
      // no gun is added.
      if (ArmsMotion{i} >= ArmsMotion::HoldDynamite) {
        FitDynamiteToFist(
            arms.rightHandSocket->AddChild("Dynamite").Add<MeshRenderer>(items::Dynamite()).Object());
      } else {
        Arm(*arms.leftHandSocket, *arms.rightHandSocket, armament);
      }
      Play(*arms.animator, clip);
    };
    list.push_back({.name = fmt::format("arms/{}/{}.", held, clip->name),
                    .build = build,
                    .moments = MomentsOf(clip),
                    .portrait = true});
  }
}

void AddHorses(ExhibitList& list) {
  constexpr std::pair<HorseMotion, Motion> kPairs[] = {{HorseMotion::Idle, Motion::Ride},
                                                       {HorseMotion::Gallop, Motion::RideFast},
                                                       {HorseMotion::GallopLeft, Motion::RideAim},
                                                       {HorseMotion::GallopRight, Motion::RideShoot},
                                                       {HorseMotion::FallForward, Motion::RideFall},
                                                       {HorseMotion::FallSideways, Motion::RideFall}};
  for (const auto& pair : kPairs) {
    const ClipPtr clip = HorseClip(pair.first);
    const auto build = [=](SceneObject& stand) {
      // Coats repeat after four: a motion numbered 5 gets coat 1.
      const Horse horse = BuildHorse(stand, HorseCoat{static_cast<int>(pair.first) % 4});
      Play(*horse.animator, clip);
      // The rider hangs from the saddle's socket and so follows the horse's movement while playing
      // a clip of his own. The picture times come from the horse's clip alone.
      Perform(horse.saddleSocket->AddChild("Rider"), Look::RedBandit, pair.second);
    };
    list.push_back({.name = fmt::format("horse/{}.", clip->name),
                    .build = build,
                    .moments = MomentsOf(clip),
                    .views{{8, 245, 0}},
                    .focus = Bounds::Around({0, 1.35f, 0.4f}, {0.6f, 2.7f, 3.2f})});
  }
}

const Exhibits kFigures{"figures", [](ExhibitList& list) {
                          AddLooks(list);
                          list.push_back({"line-up", BuildLineUp});
                          AddHats(list);
                          AddHorses(list);
                          // Motions and arms are listed once for each armament, and the held name
                          // in their path keeps the sets apart.
                          for (const auto& [armament, held] : kArmaments) {
                            AddMotions(list, armament, held);
                            AddArms(list, armament, held);
                          }
                        }};

}  // namespace
