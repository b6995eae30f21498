/*
 * Builds the picture, the bar and the percentage under one hidden object, and gives the same
 * objects to both `SaveLoadManager` and `MenuController`, which share this one screen.
 */
#include "content/screens/LoadingScreen.h"

#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"

void AddLoadingScreen(const SceneFrame& frame) {
  SceneObject& screen = kit::Screen(frame.Layer(UiLayer::Loading), "LoadingScreen");
  screen.SetActive(false);
  kit::Dimmer(screen, 1);
  kit::Image(screen, "Sunset", Sprite::Named("title-sunset"), {}, {1080, 2400});
  kit::Label(screen, "title.first", {0, 800}, {960, 220}, kit::Light(170));
  kit::Label(screen, "title.second", {0, 610}, {960, 260}, kit::Light(210).In(theme::kGold));

  UiImage& bar = kit::Bar(screen, "Progress", {0, -930}, {760, 64});
  bar.SetFillAmount(0);
  UiText& percentage = kit::Value(screen, "Percentage", {0, -1020}, {400, 80}, kit::Light());
  kit::Label(screen, "title.loading", {0, -840}, {760, 80}, kit::Light());

  auto& saves = frame.Manager<SaveLoadManager>();
  auto& menu = frame.Manager<MenuController>();
  // Each assignment fills both managers. A replacement for the bar or the text has to reach both
  // too, or one of them would go on driving an object that is no longer shown.
  saves.LoadingScreen = menu.LoadingScreen = screen;
  saves.Slider = menu.Slider = bar;
  saves.LoadingText = menu.LoadingText = percentage;
}
