/*
 * Builds the state graphs by which gunmen, riders and horses move. Behaviour sets the stance
 * booleans and fires the triggers, and the links turn those into motions; where several links fit
 * at once, the order in which they are added decides. Graphs are built on first request and then
 * shared, so a change to a returned graph reaches all who use it.
 */
#include "content/enemies/EnemyAnimators.h"

#include <map>

#include "content/figures/Horse.h"
#include "toolkit/ai/StateScripts.h"

namespace {

constexpr float kSnap = 0.05f;  // seconds of a cross-fade that should not be seen
constexpr float kCanterPace = 0.85f;
constexpr float kWingedPace = 2;  // as short as the flinch, so that a hit holds up his fire no longer
constexpr char kHitKind[] = "HitKind";

void AddHitDraw(AnimatorGraph& graph, const std::string& state) {
  graph.AddScript(state, [] {
    auto draw = std::make_shared<RandomAnim>();
    draw->Name = kHitKind;
    draw->Max = 2;
    return draw;
  });
}

void ReportEnd(AnimatorGraph& graph, const std::string& state) {
  // A factory, which makes a new script per call. It holds the name by value because it may run
  // after the caller's string is gone.
  graph.AddScript(state, [state] {
    auto script = std::make_shared<FinishAnim>();
    script->StateMachineName = state;
    return script;
  });
}

// A motion that a trigger plays once, from a stance and back to it.
void AddInterlude(AnimatorGraph& graph, const char* name, ClipPtr clip, const char* stance,
                  const char* trigger) {
  graph.AddState(name, std::move(clip));
  graph.Link(stance, name).OnTrigger(trigger).Fade(kSnap);
  // Without this link he would stay in the motion until a hit or a fall took him out of it.
  graph.Link(name, stance).AtEnd();
  ReportEnd(graph, name);
}

AnimatorGraphPtr MakeGunmanGraph(Armament armament) {
  const auto clip = [armament](Motion motion) { return FigureClip(motion, armament); };
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddBlend(
      "Move", cue::kSpeed,
      {{0, clip(Motion::Idle)}, {kWalkSpeed, clip(Motion::Walk)}, {kRunSpeed, clip(Motion::Run)}});
  graph->AddState("Aim", clip(Motion::Aim));
  graph->AddState("Crouch", clip(Motion::Crouch));
  graph->AddState("PopUp", clip(Motion::PopUp));
  graph->AddState("Duck", clip(Motion::Duck));
  graph->AddState("Hit", clip(Motion::Hit));
  graph->AddState("Winged", clip(Motion::DuelHit)).Speed(kWingedPace);
  graph->AddState("CrouchHit", clip(Motion::CrouchHit));

  // These three go from the narrowest to the widest: a crouching man with HitKind 1 must take
  // CrouchHit, and only a standing one gets as far as Winged. The last has no condition beyond the
  // trigger, so it catches the rest.
  graph->LinkFromAny("CrouchHit").OnTrigger("Hit").When(cue::kCrouch).Fade(kSnap);
  graph->LinkFromAny("Winged").OnTrigger("Hit").WhenEquals(kHitKind, 1).Fade(kSnap);
  graph->LinkFromAny("Hit").OnTrigger("Hit").Fade(kSnap);
  // Even a man hit on the move comes back to Aim; the links from there take him on to Move or Duck
  // as his booleans say.
  graph->Link("Hit", "Aim").AtEnd();
  graph->Link("Winged", "Aim").AtEnd().Fade(0.15f);
  graph->Link("CrouchHit", "Crouch").AtEnd();
  // Each hit draws how he takes the next one standing: a flinch, or winged with his gun dropping.
  for (const char* hit : {"Hit", "Winged", "CrouchHit"}) AddHitDraw(*graph, hit);

  graph->Link("Move", "Crouch").When(cue::kCrouch).Fade(0.25f);
  graph->Link("Move", "Aim").When(cue::kAim).Fade(0.25f);
  graph->Link("Aim", "Duck").When(cue::kCrouch).Fade(kSnap);
  graph->Link("Aim", "Move").When(cue::kAim, false).Fade(0.2f);
  graph->Link("Duck", "Crouch").AtEnd();
  // Must stand before the link to Move: when crouch gives way to aim at one stroke, both fit, and
  // this one makes him rise through PopUp. The two booleans must not stay true together, or he
  // would go round through Aim, Duck, Crouch and PopUp without end.
  graph->Link("Crouch", "PopUp").When(cue::kAim).Fade(kSnap);
  graph->Link("Crouch", "Move").When(cue::kCrouch, false).Fade(0.2f);
  graph->Link("PopUp", "Aim").AtEnd();

  AddInterlude(*graph, "Shoot", clip(Motion::Shoot), "Aim", cue::kShoot);
  AddInterlude(*graph, "Reload", clip(Motion::Reload), "Aim", cue::kReload);
  AddInterlude(*graph, "CrouchReload", clip(Motion::CrouchReload), "Crouch", cue::kReload);
  return graph;
}

AnimatorGraphPtr MakeRiderGraph(Armament armament) {
  const auto clip = [armament](Motion motion) { return FigureClip(motion, armament); };
  auto graph = std::make_shared<AnimatorGraph>();
  // The same pace as the horse's gallop, so that rider and horse keep time.
  graph->AddBlend("Ride", "Move", {{0, clip(Motion::Ride)}, {1, clip(Motion::RideFast)}}).Speed(kCanterPace);
  graph->AddState("Aim", clip(Motion::RideAim)).Speed(kCanterPace);
  graph->AddState("Fall", clip(Motion::RideFall));
  graph->LinkFromAny("Fall").OnTrigger(cue::kFall);
  graph->Link("Ride", "Aim").When(cue::kAim).Fade(0.3f);
  graph->Link("Aim", "Ride").When(cue::kAim, false).Fade(0.3f);
  AddInterlude(*graph, "Shoot", clip(Motion::RideShoot), "Aim", cue::kShoot);
  return graph;
}

AnimatorGraphPtr MakeHorseGraph() {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", HorseClip(HorseMotion::Idle));
  graph
      ->AddBlend("Gallop", "Rot",
                 {{-1, HorseClip(HorseMotion::GallopLeft)},
                  {0, HorseClip(HorseMotion::Gallop)},
                  {1, HorseClip(HorseMotion::GallopRight)}})
      .Speed(kCanterPace);
  graph->AddState("Dead0", HorseClip(HorseMotion::FallForward));
  graph->AddState("Dead1", HorseClip(HorseMotion::FallSideways));
  graph->Link("Idle", "Gallop").When(cue::kGallop);
  // Each fall's state and trigger share a name. No link leads from a fall back to Idle or Gallop.
  for (const char* fall : {"Dead0", "Dead1"}) graph->LinkFromAny(fall).OnTrigger(fall);
  return graph;
}

// Each Make function gets a map of its own, so a gunman and a rider with the same armament do not
// share a graph.
template <AnimatorGraphPtr (*Make)(Armament)>
AnimatorGraphPtr Shared(Armament armament) {
  static std::map<Armament, AnimatorGraphPtr> graphs;
  // A missing key is added with a null pointer, and the reference lets the new graph fill that
  // place.
  AnimatorGraphPtr& graph = graphs[armament];
  if (!graph) graph = Make(armament);
  return graph;
}

}  // namespace

AnimatorGraphPtr GunmanAnimator(Armament armament) { return Shared<MakeGunmanGraph>(armament); }

AnimatorGraphPtr RiderAnimator(Armament armament) { return Shared<MakeRiderGraph>(armament); }

AnimatorGraphPtr HorseAnimator() {
  static const AnimatorGraphPtr graph = MakeHorseGraph();
  return graph;
}
