/*
 * Makes the animation data for the range's arms and guns and offers it in two forms. NamedClipsFor
 * builds one full set of clips per armament, out of the shared arms motions and small rotations of
 * the gun. One build of the guns takes that set as lists of named clips, the other as animator
 * graphs whose states are filled from the same set. Clip names therefore matter to the first form,
 * state and trigger names to the second.
 */
#include "content/range/RangeClips.h"

#include "content/figures/FirstPersonArms.h"

namespace {

// The gun swings out to `degrees` in the hand and comes back.
ClipPtr Swing(std::string name, Vec3 degrees, float seconds) {
  // The keys split the time 3 to 7: a swing of 0.1 s is furthest out at 0.03 s and takes the other
  // 0.07 s to return.
  const ClipTrack track{.rotations = {kNoRotation, FromEuler(degrees), kNoRotation}};
  return MakeClip({std::move(name), {0, seconds * 0.3f, seconds}, {track}});
}

// Works on a copy, so the clip passed in keeps its own name and times. A pace above 1 shortens the
// clip: at 1.8 a key at 0.9 s moves to 0.5 s. Events are scaled along with the keys, or they would
// slip away from their poses. The pace must not be zero.
ClipPtr AtPace(const ClipPtr& clip, std::string name, float pace) {
  AnimationClip paced = *clip;
  paced.name = std::move(name);
  for (float& time : paced.keyTimes) time /= pace;
  for (ClipEvent& event : paced.events) event.time /= pace;
  return MakeClip(std::move(paced));
}

}  // namespace

GunAnimations NamedClipsFor(Armament armament) {
  // Only the arms' clips carry the prefix, because one deck holds both armaments' arms and would
  // otherwise have two clips called "Idle".
  const std::string prefix = armament == Armament::Rifle ? "Rifle" : "Pistol";
  const auto arms = [&](ArmsMotion motion, const char* name, float pace = 1) {
    return AtPace(ArmsClip(motion, armament), prefix + name, pace);
  };
  // Made first because two other clips take their timing from it: the gun's reload swing lasts as
  // long, and the shotgun's arms loop is paced to last 0.5 s like the gun's own loop. A reload of
  // 2 s gives a pace of 4.
  const ClipPtr reload = arms(ArmsMotion::Reload, "Reload");
  return {
      .Arms_Idle = arms(ArmsMotion::Aim, "Idle"),
      .Arms_Walk = arms(ArmsMotion::Walk, "Walk"),
      .Arms_Sprint = arms(ArmsMotion::Walk, "Sprint", 1.8f),
      .Arms_Fire = arms(ArmsMotion::Shoot, "Fire"),
      .Arms_Lower = arms(ArmsMotion::Lower, "Lower"),
      .Arms_Raise = arms(ArmsMotion::Raise, "Raise"),
      .Arms_Reload = reload,
      .ADS_Idle = arms(ArmsMotion::Aim, "AimedIdle", 0.5f),
      .ADS_Walk = arms(ArmsMotion::Walk, "AimedWalk", 0.6f),
      .ADS_Fire = arms(ArmsMotion::Shoot, "AimedFire"),
      .Gun_Idle = Swing("Idle", {}, 1),
      .Gun_Fire = Swing("Fire", {-4, 0, 0}, 0.1f),
      .Gun_Reload = Swing("Reload", {0, 0, 14}, reload->Length()),
      .Shotgun_ReloadStart = Swing("ReloadStart", {0, 0, 8}, 0.25f),
      .Shotgun_ReloadLoop = Swing("ReloadLoop", {2, 0, 12}, 0.5f),
      .Shotgun_ReloadEnd = Swing("ReloadEnd", {-3, 0, 0}, 0.25f),
      .Shotgun_Arms_ReloadStart = arms(ArmsMotion::Shoot, "ReloadStart", 1.5f),
      .Shotgun_Arms_ReloadLoop = arms(ArmsMotion::Reload, "ReloadLoop", reload->Length() / 0.5f),
      .Shotgun_Arms_ReloadEnd = arms(ArmsMotion::Shoot, "ReloadEnd", 1.5f),
  };
}

std::vector<ClipPtr> ArmsClipsOf(const GunAnimations& clips) {
  return {clips.Arms_Idle,
          clips.Arms_Walk,
          clips.Arms_Sprint,
          clips.Arms_Fire,
          clips.Arms_Lower,
          clips.Arms_Raise,
          clips.Arms_Reload,
          clips.ADS_Idle,
          clips.ADS_Walk,
          clips.ADS_Fire,
          clips.Shotgun_Arms_ReloadStart,
          clips.Shotgun_Arms_ReloadLoop,
          clips.Shotgun_Arms_ReloadEnd};
}

std::vector<ClipPtr> GunClipsOf(const GunAnimations& clips) {
  return {clips.Gun_Idle,           clips.Gun_Fire,         clips.Gun_Reload, clips.Shotgun_ReloadStart,
          clips.Shotgun_ReloadLoop, clips.Shotgun_ReloadEnd};
}

AnimatorGraphPtr RangeArmsGraph(Armament armament) {
  const GunAnimations clips = NamedClipsFor(armament);
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Raise", clips.Arms_Raise);
  graph->AddState("Idle", clips.Arms_Idle);
  graph->AddState("Walk", clips.Arms_Walk);
  graph->AddState("Run", clips.Arms_Sprint);
  graph->AddState("Fire", clips.Arms_Fire);
  graph->AddState("Reload", clips.Arms_Reload);
  graph->AddState("Lower", clips.Arms_Lower);

  graph->LinkFromAny("Lower").OnTrigger("disable");
  graph->Link("Lower", "Raise").OnTrigger("enable");
  // Fire is in its own list, so a further shot restarts it. Raise and Lower are not, so a shot
  // cannot cut them short.
  for (const char* state : {"Idle", "Walk", "Run", "Fire", "Reload"}) {
    graph->Link(state, "Fire").OnTrigger("fireTrigger").Fade(0.02f);
  }
  // Reload is entered from Idle alone, and Run only by way of Walk.
  graph->Link("Idle", "Reload").OnTrigger("reload");
  graph->Link("Idle", "Walk").When("isQuiet", false);
  graph->Link("Walk", "Idle").When("isQuiet");
  graph->Link("Walk", "Run").When("isRunning");
  graph->Link("Run", "Walk").When("isWalking");
  graph->Link("Run", "Idle").When("isQuiet");
  for (const char* state : {"Raise", "Fire", "Reload"}) graph->Link(state, "Idle").After(1.1f);
  return graph;
}

AnimatorGraphPtr RangeGunGraph() {
  // The guns' own clips differ between armaments only in the length of the reload, and this graph
  // takes the rifle's.
  const GunAnimations clips = NamedClipsFor(Armament::Rifle);
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", clips.Gun_Idle);
  graph->AddState("Fire", clips.Gun_Fire);
  graph->AddState("Reload", clips.Gun_Reload);
  graph->LinkFromAny("Fire").OnTrigger("fireTrigger").Fade(0);
  graph->LinkFromAny("Reload").OnTrigger("reload");
  for (const char* state : {"Fire", "Reload"}) graph->Link(state, "Idle").AtEnd();
  return graph;
}
