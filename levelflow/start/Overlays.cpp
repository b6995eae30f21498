// What is put over a running level: the duel's countdown, the boss's introduction, the two tutorial windows
// and the dust where the screen was touched.
#include "battle/duel/DualController.h"
#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/WindowParts.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Service.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"

namespace {

// Runs the timed and touch-driven overlays of a level. The duel countdown and the boss
// introduction are routines that wait between steps and put the screen back when they end, while
// the tutorial windows stay until one of their buttons is pressed. The dust effect takes two
// calls: GetTouchPointOnTheScreen stores a screen point in TouchPoint, and SpawnBulletDustEffect
// then shows the effect there.
constexpr float kCountSeconds = 1;
constexpr float kBossIntroductionSeconds = 2.5f;

}  // namespace

void UiWindowManager::DuelCounterStart() { StartRoutine(CountDownToDuel()); }

Routine UiWindowManager::CountDownToDuel() {
  DuelCounterText->Object().SetActive(true);
  if (CounterSound) CounterSound->Play();
  // Shows 3, 2 and 1 for a second each, so the duel begins three seconds after the call and the
  // text goes away after four.
  for (int count = 3; count > 0; --count) {
    DuelCounterText->SetText(std::to_string(count));
    co_await Seconds{kCountSeconds};
  }
  DuelCounterText->SetText("GO!");
  if (DuelStartSound) DuelStartSound->Play(Object());
  if (CounterSound) CounterSound->Stop();
  // Called before the last wait, so the duel is already running while "GO!" is still on the
  // screen.
  DuelStartNow();
  co_await Seconds{kCountSeconds};
  DuelCounterText->Object().SetActive(false);
}

// Does not wait for anything itself; CountDownToDuel supplies the delay. The duel's controls are
// active before the enemy is told that the timer is over.
void UiWindowManager::DuelStartNow() {
  DuelModeUI->SetActive(true);
  DuelModeShotButton->SetActive(true);
  _enemyDuel->TimerOverStart();
}

void UiWindowManager::BossTextAnimationStart() { StartRoutine(IntroduceBoss()); }

Routine UiWindowManager::IntroduceBoss() {
  // Held by value in the routine, so the title can still be reached after the wait below.
  const Ref<SceneObject> title = BossTextObject->Instantiate(BossTextPoint.Get());
  title->SetLocalPosition(Vec3{0});
  Ref { title->FindInChildren<UiText>() } -> SetText(_enemyLevelManager->BossName);
  // Has to be paired with the call after the wait, or the screen would stay blocked and the boss
  // camera on.
  SetBossOnStage(true);
  _enemyLevelManager->_BossStartSound->Play(Object());
  co_await Seconds{kBossIntroductionSeconds};
  SetBossOnStage(false);
  Destroy(*title);
}

// One flag drives opposite things: the blocking image and the boss camera follow it, while the
// focus button, the sniper dot and the bosses' indicators are off as long as it is true. Ordinary
// enemies keep their indicators as they are.
void UiWindowManager::SetBossOnStage(bool onStage) {
  _BlockAllImage->Object().SetActive(onStage);
  Show(_playerController->_focusButton, !onStage);
  Show(_playerController->_sniperDot, !onStage);
  _enemyLevelManager->BossCamera->SetActive(onStage);
  for (const Ref<EnemyController>& enemy : _enemyLevelManager->_allEnemyList) {
    if (enemy->_boss) onStage ? enemy->SetIndicatorOff() : enemy->SetIndicatorOn();
  }
}

void UiWindowManager::HealPackTutorial() { OpenTutorial(*HealTutorialWindow); }

void UiWindowManager::DeadEyeTutorial() { OpenTutorial(*DeadEyeTutorialWindow); }

void UiWindowManager::OpenTutorial(const ObjectTemplate& tutorial) {
  SceneObject& window = tutorial.Instantiate(&UICanvas03->Object());
  // The list holds pointers because an initializer list cannot hold references. Either button
  // closes the window.
  for (UiButton* button : {&PartAt<UiButton>(window, {1, 1, 0}), &PartAt<UiButton>(window, {1, 3})}) {
    button->Clicked.Add(*this, [this, &window] {
      Destroy(window);
      PlayClick();
    });
  }
}

// Call this before SpawnBulletDustEffect, which uses the last stored point, or zero if there has
// been none.
void UiWindowManager::GetTouchPointOnTheScreen(Vec3 worldPosition) {
  TouchPoint = Ref { Camera::Main() } -> WorldToScreen(worldPosition);
}

void UiWindowManager::SpawnBulletDustEffect(SceneObject& transform) {
  _BulletDustEffect->SetActive(true);
  // One effect object is moved and replayed for each touch. The depth of the point is dropped, and
  // the screen position is converted to canvas units before use.
  _BulletDustEffect->SetPosition({Service<Interface>().ScreenToCanvas(Vec2{TouchPoint}), 0});
  _BulletDustEffectParticle->Play();
  // Both sounds play on the object passed in, not at the place of the dust.
  _revolverSound->Play(transform);
  UpdateSound->Play(transform);
}
