/*
 * Builds a gear button and a folded layer of switches, and registers both with MenuController. The
 * gear and the dimmed backdrop call the same handler, so one press unfolds the layer and the next
 * folds it. Each switch is a button holding two looks, one for on and one for off, and the manager
 * receives references to both. A press runs the switch's own toggle and the save.
 */
#include "content/screens/SettingsPanel.h"

#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"

namespace {

// Four rows of 150 with three gaps of 16 take 648 of the list's 680.
constexpr Vec2 kRowSize{560, 150};

// One look of a switch: its icon, and a word for its state.
SceneObject& AddLook(SceneObject& row, const std::string& icon, std::string_view stateTerm, Color ink) {
  SceneObject& look = kit::Screen(row, icon);
  kit::Icon(look, icon, {-200, 4}, 104);
  kit::Label(look, stateTerm, {190, 4}, {130, 80}, kit::Dark().In(ink).Right());
  return look;
}

// The looks are references to the manager's own fields, so AddSwitch fills those fields in by
// assigning through them.
struct Switch {
  std::string name;  // of its button, and the start of its icons' and its term's names
  Ref<SceneObject>& onLook;
  Ref<SceneObject>& offLook;
  void (MenuController::*toggle)();
  std::string_view onTerm = "settings.on";
  std::string_view offTerm = "settings.off";
};

void AddSwitch(SceneObject& list, MenuController& menu, const Switch& setting) {
  UiButton& button = kit::BareButton(list, setting.name, {}, kRowSize);
  SceneObject& row = button.Object();
  row.Add<UiImage>(kit::StyleOf(kit::Surface::Card));
  kit::Label(row, "settings." + setting.name, {0, 4}, {260, 80}, kit::Dark().Left());
  setting.onLook = AddLook(row, setting.name + "-on", setting.onTerm, theme::kGreen.Shaded(0.75f));
  setting.offLook = AddLook(row, setting.name + "-off", setting.offTerm, theme::kTimber);
  button.Clicked.Wire(menu, setting.toggle);
  // The save link is followed here, so the manager must already have it. The toggle is wired
  // before the save, which has to store the new state.
  button.Clicked.Wire(*menu._SaveLoadManager, &SaveLoadManager::SettingsDataSave);
}

}  // namespace

void AddSettingsPanel(const SceneFrame& frame, SceneObject& parent) {
  auto& menu = frame.Manager<MenuController>();
  SceneObject& settings = kit::Screen(parent, "Settings");
  menu.SettingsRoot = settings;

  SceneObject& unfolded = kit::Screen(settings, "Switches");
  unfolded.SetActive(false);
  menu.SettingsChilds = unfolded;
  // A press anywhere beside the switches folds them away.
  auto& outside = kit::Dimmer(unfolded, 0.45f).Object().Add<UiButton>();
  // The backdrop fills the screen, so it must not shrink under a press.
  outside.pressedScale = 1;
  outside.Clicked.Wire(menu, &MenuController::SettingsActive);

  SceneObject& sheet = kit::Panel(unfolded, "Sheet", {-205, 640}, {630, 730}).Object();
  kit::PopIn(sheet);
  SceneObject& list = kit::Column(sheet, "List", {0, 4}, {560, 680}, 16);
  AddSwitch(list, menu, {"sound", menu.SoundIconOn, menu.SoundIconOff, &MenuController::AudioDisable});
  AddSwitch(list, menu,
            {"haptics", menu.HapticIconOn, menu.HapticIconOff, &MenuController::HapticDisableEnable});
  AddSwitch(list, menu, {"shadow", menu.ShadowON, menu.ShadowOFF, &MenuController::ChangeShadow});
  AddSwitch(list, menu,
            {"fps", menu.FPSON, menu.FPSOFF, &MenuController::ChangeFPS, "settings.120", "settings.60"});

  kit::IconButton(settings, "Gear", "gear", {-450, theme::kCountersY})
      .Clicked.Wire(menu, &MenuController::SettingsActive);
}
