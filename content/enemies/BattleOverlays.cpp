/*
 * Fills in the window manager's fields for what appears over a level, in three steps that each set
 * fields of their own. The title and the tutorials are handed over as templates from a catalog
 * section, while the dust is a ready object kept switched off. Two handlers then drive the manager
 * during play: one at the start of a level opens tutorials, and one on finger taps raises the
 * dust. Both look up the player's state when they run, not when they are wired.
 */
#include "content/enemies/BattleOverlays.h"

#include "battle/player/PlayerController.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/Moments.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/boosters/BoosterData.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiParticles.h"
#include "toolkit/events/StepRelays.h"

namespace {

// Its first text takes the boss's name, as large as the window's width allows up to its full size. The band
// reaches across the widest window. The introduction is short, so the name is legible from its first frames:
// it only settles from a little smaller while the band opens.
constexpr float kNameHeight = 220, kNameMargin = 40, kWidestName = 2000;

void BuildBossTitle(SceneObject& title) {
  title.Add<UiRect>();
  SceneObject& band =
      kit::Box(title, "Band", {}, {6000, 300}, {.color = theme::kDarkLeather.WithAlpha(0.86f)}).Object();
  SceneObject& name =
      kit::Value(band, "Name", {0, -20}, {kWidestName, kNameHeight}, kit::Light(160).In(theme::kGold))
          .Object();
  kit::Banner(band, "BossCallOut", {0, 165}, 420);
  // The sizing and both tweens run each time the title is enabled, so a second showing fits the
  // window of that moment and opens afresh.
  title.Add<OnEnableEvent>().OnEnableEvents.Wire(title, [&] {
    // A window 1080 wide leaves 1000 for the name. One of 2400 would leave 2320, which is held to
    // 2000.
    const float room = Service<Interface>().WindowArea().Size().x - 2 * kNameMargin;
    name.Get<UiRect>().SetSize({std::min(room, kWidestName), kNameHeight});
    // The band has to be squashed before its tween starts, or a later showing would begin from the
    // full height that the last one ended with.
    band.SetLocalScale({1, 0.2f, 1});
    tween::Scale(band, 1.0f, 0.2f);
    tween::ScaleFrom(name, 0.75f, 1, 0.3f).Eased(Ease::OutBack);
  });
}

// The sheet's child 1 holds the button that goes on, and its child 3 is the close button.
ObjectTemplate& TutorialWindow(const char* name, const char* titleTerm, const char* icon,
                               const char* textTerm) {
  // The lambda copies the pointers, not the text, so the arguments must live as long as the
  // template. String literals do.
  return CreateTemplate(name, [=](SceneObject& window) {
    SceneObject& sheet = kit::Window(window, titleTerm, {900, 1120}).sheet;
    // The order of creation gives the child numbers: this group, the lesson, then the close
    // button. A new child goes after them, or it shifts the numbers that others count on.
    kit::Button(kit::Group(sheet, "Buttons", {0, -410}), "GotIt", "TutorialGotIt", {});
    SceneObject& lesson = kit::Group(sheet, "Lesson");
    kit::Rays(lesson, {0, 240}, 520);
    kit::Icon(lesson, icon, {0, 240}, 300);
    kit::Label(lesson, textTerm, {0, -130}, {760, 300}, kit::Dark().Wrapped());
    kit::CloseButton(sheet, {410, 540});
  });
}

// A catalog section, fetched by its type. The constructor takes the catalog because sections are
// built from one, though these templates need nothing out of it.
struct OverlayTemplates {
  explicit OverlayTemplates(const Catalog&) {}

  Ref<ObjectTemplate> bossTitle = CreateTemplate("BossTitle", BuildBossTitle);
  Ref<ObjectTemplate> heal =
      TutorialWindow("HealTutorial", "HealTutorialTitle", "booster-heal", "HealTutorialText");
  Ref<ObjectTemplate> deadEye =
      TutorialWindow("DeadEyeTutorial", "DeadEyeTutorialTitle", "booster-multi", "DeadEyeTutorialText");
};

// The manager gets a template and a point to put it at; no title is made here. The touch block
// begins switched off, so it holds back no touches until it is turned on.
void AddBossIntroduction(const SceneFrame& frame, UiWindowManager& windows) {
  SceneObject& layer = frame.Layer(UiLayer::Top);
  windows._BlockAllImage = kit::Dimmer(layer, 0);
  windows._BlockAllImage->Object().name = "TouchBlock";
  windows._BlockAllImage->Object().SetActive(false);
  windows.BossTextPoint = kit::Group(layer, "BossTitlePoint", {0, -620});
  windows.BossTextObject = frame.catalog.Get<OverlayTemplates>().bossTitle;
}

// True the first time that a booster with `word` in its name is taken into a level.
bool BringsForTheFirstTime(const PlayerController& player, std::string_view word, std::string_view seenKey) {
  // A case-sensitive search for a part of the name: "Heal" would match "HealPack" but not "heal".
  const bool brings = std::ranges::any_of(player._SelectedBoosterDatas, [word](const auto& booster) {
    return booster->_BoosterName.find(word) != std::string::npos;
  });
  // The booster is checked first, so a level without it does not use up the first time. The key's
  // presence is what counts, not its value.
  if (!brings || Preferences::Has(seenKey)) return false;
  // Noted before the window opens, so the lesson counts as seen however quickly it is closed.
  Preferences::SetInt(seenKey, 1);
  return true;
}

void AddBoosterTutorials(const SceneFrame& frame, UiWindowManager& windows) {
  windows.HealTutorialWindow = frame.catalog.Get<OverlayTemplates>().heal;
  windows.DeadEyeTutorialWindow = frame.catalog.Get<OverlayTemplates>().deadEye;
  frame.Manager<Moments>().levelStarted.Wire(windows,
                                             [&windows, player = Ref{frame.Manager<PlayerController>()}] {
                                               // Leaving before the checks keeps the keys unset in
                                               // a duel, so the lesson waits for the next ordinary
                                               // level.
                                               if (windows.DuelMode) return;
                                               // The two checks are independent: if both boosters
                                               // come for the first time in one level, both
                                               // tutorials are asked for, healing first.
                                               if (BringsForTheFirstTime(*player, "Heal", "TutorialHeal"))
                                                 windows.HealPackTutorial();
                                               // This booster goes by "Multi" in its name, while
                                               // its window and key say DeadEye.
                                               if (BringsForTheFirstTime(*player, "Multi", "TutorialDeadEye"))
                                                 windows.DeadEyeTutorial();
                                             });
}

void AddTouchDust(const SceneFrame& frame, UiWindowManager& windows) {
  SceneObject& dust = kit::Group(frame.Layer(UiLayer::Battle), "TouchDust");
  dust.SetActive(false);
  windows._BulletDustEffect = dust;
  windows._BulletDustEffectParticle =
      dust.Add<UiParticles>(UiParticleStyle{.sprite = Sprite::Named("puff"),
                                            .colors = {theme::kCream, theme::kOldParchment},
                                            .count = 9,
                                            .seconds = {0.35f, 0.6f},
                                            .size = {70, 140},
                                            .speed = {150, 520},
                                            .drag = 5});
  windows._revolverSound = frame.catalog.Get<Sounds>().enemyShot;
  windows.UpdateSound = frame.catalog.Get<Sounds>().ricochet;

  Service<Input>().FingerTap.Wire(
      windows, [&windows, player = Ref{frame.Manager<PlayerController>()}](const Finger& finger) {
        // Taps count only until the level starts. One that began over the interface is dropped
        // too, so pressing a button raises no dust.
        if (player->IsLevelStart || finger.beganOverInterface) return;
        SceneObject& camera = *player->_camera;
        // The point goes in first, because the call that spawns the dust is given the camera but
        // not the tap's position.
        windows.GetTouchPointOnTheScreen(camera.Get<Camera>().ScreenToWorld(finger.position, 1));
        windows.SpawnBulletDustEffect(camera);
      });
}

}  // namespace

void AddBattleOverlays(const SceneFrame& frame) {
  auto& windows = frame.Manager<UiWindowManager>();
  AddBossIntroduction(frame, windows);
  AddBoosterTutorials(frame, windows);
  AddTouchDust(frame, windows);
}
