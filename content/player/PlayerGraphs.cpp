/*
 * Builds the state machines that choose the clips of the player's body, on foot or in the saddle,
 * and of his first-person arms. Each graph is made for one armament, which picks its clips, so
 * another weapon needs another graph. States and parameters are tied together by plain strings,
 * and the game code that drives the animator must use the same ones. Conditions chained on one
 * link must all hold, while alternatives are written as separate links.
 */
#include "content/player/PlayerGraphs.h"

#include "content/figures/FirstPersonArms.h"

namespace {

// Adds the two states of one side and ties them to the states WalkerGraph has already added. For
// "Left" the parameter is SneakyLeft and the states are CoverLeft and LeanLeft; the bare "Cover"
// is the boolean that makes him lean out, on either side.
void AddCoverSide(AnimatorGraph& graph, const std::string& side, ClipPtr crouch, ClipPtr lean) {
  const std::string seated = "Sneaky" + side;
  const std::string crouching = "Cover" + side;
  const std::string leaning = "Lean" + side;
  graph.AddState(crouching, std::move(crouch));
  graph.AddState(leaning, std::move(lean));

  graph.Link("Move", crouching).When(seated).When("Won", false).Fade(0.25f);
  graph.Link(crouching, "Move").When(seated, false).Fade(0.2f);
  graph.Link(crouching, "Cheer").When("Won").Fade(0.3f);
  graph.Link(crouching, leaning).When("Cover").Fade(0.15f);
  graph.Link(leaning, crouching).When("Cover", false).Fade(0.2f);
  graph.Link(crouching, "Reload").OnTrigger("Reload");
  // Leaning out cuts the reload short, as this link does not wait for the clip. The way back to
  // crouching does wait for its end.
  graph.Link("Reload", leaning).When(seated).When("Cover");
  graph.Link("Reload", crouching).When(seated).AtEnd();
  graph.Link("GetUp", crouching).When(seated).AtEnd();
  graph.Link("Volley", crouching).When(seated).When("Volley", false).Fade(0.3f);
}

}  // namespace

AnimatorGraphPtr WalkerGraph(Armament armament) {
  const auto clip = [armament](Motion motion) { return FigureClip(motion, armament); };
  auto graph = std::make_shared<AnimatorGraph>();
  // The first "Move" names the state, the second the float that drives it. The clips stand at
  // their own speeds, so the float must be a speed in the same unit; a value between kWalkSpeed
  // and kRunSpeed mixes those two gaits.
  graph->AddBlend(
      "Move", "Move",
      {{0, clip(Motion::Idle)}, {kWalkSpeed, clip(Motion::Walk)}, {kRunSpeed, clip(Motion::Run)}});
  graph->AddState("Reload", clip(Motion::CrouchReload));
  graph->AddState("Volley", clip(Motion::FanFire));
  graph->AddState("Cheer", clip(Motion::Cheer));
  graph->AddState("Dead", clip(Motion::Die));
  graph->AddState("GetUp", clip(Motion::GetUp));

  graph->LinkFromAny("Dead").OnTrigger("Dead").Fade(0.08f);
  graph->LinkFromAny("Volley").OnTrigger("DeadEye").Fade(0.03f);
  // A revived man first gets up, and at the end of that clip crouches on the side whose Sneaky
  // boolean is set. With neither set he goes over to Move.
  graph->Link("Dead", "GetUp").OnTrigger("Revive");
  // Repeats the clip while rounds are still going in. It is added ahead of the links to crouching,
  // which open at the same moment.
  graph->Link("Reload", "Reload").When("Reloading").AtEnd();
  AddCoverSide(*graph, "Left", clip(Motion::CoverLeft), clip(Motion::LeanLeft));
  AddCoverSide(*graph, "Right", clip(Motion::CoverRight), clip(Motion::LeanRight));
  // He was sent on to the next cover meanwhile.
  for (const char* busy : {"Reload", "Volley", "GetUp"}) {
    graph->Link(busy, "Move").When("SneakyLeft", false).When("SneakyRight", false);
  }
  return graph;
}

// A rider has no sides and no states for reloading or cheering, and his volley is the aiming pose,
// held by the boolean "Volley".
AnimatorGraphPtr RiderGraph(Armament armament) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Ride", FigureClip(Motion::RideFast, armament));
  graph->AddState("Aim", FigureClip(Motion::RideAim, armament));
  graph->AddState("Dead", FigureClip(Motion::RideFall, armament));
  graph->LinkFromAny("Dead").OnTrigger("Dead");
  graph->Link("Dead", "Ride").OnTrigger("Revive").Fade(0.4f);
  graph->Link("Ride", "Aim").When("Cover");
  graph->Link("Ride", "Aim").When("Volley").Fade(0.03f);
  // Either boolean alone brings him into Aim, so both must be off before he sits back; otherwise a
  // volley would break off as soon as he left cover aim.
  graph->Link("Aim", "Ride").When("Cover", false).When("Volley", false);
  return graph;
}

AnimatorGraphPtr ArmsGraph(Armament armament) {
  const auto clip = [armament](ArmsMotion motion) { return ArmsClip(motion, armament); };
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Lowered", clip(ArmsMotion::Lowered));
  graph->AddState("Raise", clip(ArmsMotion::Raise));
  graph->AddState("Aim", clip(ArmsMotion::Aim));
  graph->AddState("Shoot", clip(ArmsMotion::Shoot));
  graph->AddState("Reload", clip(ArmsMotion::Reload));
  graph->AddState("Hold", clip(ArmsMotion::HoldDynamite));
  graph->AddState("Throw", clip(ArmsMotion::ThrowDynamite));

  graph->LinkFromAny("Shoot").OnTrigger("Shot").Fade(0.02f);
  graph->Link("Lowered", "Hold").When("Dynamite").Fade(0.2f);
  graph->Link("Lowered", "Raise").When("PistolStart").Fade(0);
  graph->Link("Lowered", "Raise").When("RiffleStart").Fade(0);
  graph->Link("Raise", "Aim").AtEnd().Fade(0.05f);
  // A reload asked for during the shot is held back by After, so that the shot is still seen
  // before the hands move on.
  graph->Link("Shoot", "Reload").OnTrigger("Reload").After(0.5f).Fade(0.08f);
  graph->Link("Shoot", "Aim").AtEnd().Fade(0.05f);
  graph->Link("Aim", "Reload").OnTrigger("Reload");
  graph->Link("Reload", "Aim").AtEnd();
  graph->Link("Hold", "Throw").OnTrigger("Throw").Fade(0.05f);
  graph->Link("Throw", "Lowered").AtEnd().Fade(0);
  return graph;
}
