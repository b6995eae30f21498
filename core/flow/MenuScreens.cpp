/*
 * Swaps the top-level screens as play starts, is lost or is won, and raises the matching event
 * after the swap, so that listeners find the new screen in place.
 */
#include "core/flow/MenuController.h"
#include "platform/scene/Visibility.h"

void MenuController::StartGameFunc() {
  Hide(HomeStartScreen);
  Show(InGame);
  StartGameEvent();
  GoNextScene();
}

void MenuController::DeadGameFunc() {
  Hide(InGame);
  Show(StartAgainScreen);
  DeadGameEvent();
}

void MenuController::WinGameFunc() {
  Hide(InGame);
  Show(WinScreen);
  WinGameEvent();
}

void MenuController::DisableUIInStart() {
  if (CursorHand) Show(CursorFingerObject);
  if (DisableAllUIForRecord) {
    for (const auto& object : {SettingsRoot, HomeStartScreen, InGame, HandTutorials, GameStart}) Hide(object);
  }
  // Must follow the general hiding above, which would otherwise take `InGame` away again.
  if (ExceptMoneyUIForRecord) {
    Show(InGame);
    Hide(CaseLevel);
    Hide(BackgroundHome);
  }
  if (ExceptLevelNameUIForRecord) {
    Show(InGame);
    Show(CaseLevel);
  }
}
