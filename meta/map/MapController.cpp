/*
 * Dresses the houses map: house pins copy the state of their menu cards, while chapter points are
 * styled as done, current or still to come from the level number. CheckHouseStatus makes each card
 * set itself up before its pin reads it, and remembers the icon colour to which a refused tap's
 * red flash must return. ActivateCurrentChapterPoint chooses CenterPoint, on which later enablings
 * centre the map again and over which the boss window opens. That window is held in
 * _NextTargetWindow, so there is one at most.
 */
#include "meta/map/MapController.h"

#include "battle/roster/EnemyLevelManager.h"
#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/progress/LevelProgressController.h"
#include "levelflow/widgets/UILineRenderer.h"
#include "levelflow/widgets/WindowParts.h"
#include "meta/houses/Refusal.h"
#include "meta/map/HouseButton.h"
#include "meta/map/HouseMapsButton.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/text/Translations.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"
#include "toolkit/values/KRV_Math.h"

namespace {

constexpr float kMapScale = 1.5f;
constexpr float kDonePinScale = 0.7f;
constexpr float kFuturePinScale = 0.5f;
constexpr Color kDoneGreen{0, 1, 0, 1};

constexpr Vec3 kShakeStrength{5, 5, 0};
constexpr float kShakeSeconds = 0.5f;
constexpr int kShakeVibrato = 5;
constexpr float kFlashSeconds = 0.1f;
constexpr int kFlashPasses = 4;

// Places of the parts among the boss window's children; they must follow the order in its
// template.
constexpr int kTitleChild = 1;
constexpr int kPortraitChild = 3;
constexpr int kNameChild = 4;

// The part of the way from `from` to `to`, for the fill of a bar: 3 between 0 and 10 gives 0.3.
float ShareOf(int value, int from, int to) {
  return KRV_Math::Remap(static_cast<float>(value), static_cast<float>(from), static_cast<float>(to), 0, 1);
}

void Mark(HouseMapsButton& pin, Ref<Sprite> sprite, Color color) {
  pin._LockImage->sprite = sprite;
  pin._LockImage->color = color;
  // Comes after the sprite is set, since the native size is that of the sprite.
  pin._LockImage->SetNativeSize();
}

void LinkToHouse(HouseMapsButton& pin) {
  // The pins are dressed again at later enablings, so the old handler goes first; otherwise one
  // tap would enter the house several times, or be refused and let in at once.
  pin._HouseAllButton->Clicked.Clear();
  pin._HouseAllButton->Clicked.Add(*pin._HouseButton, &HouseButton::ActivateSceneLink);
}

// A chapter that is not the current one.
HouseMapsButton& SetAside(UiRect& point, float scale) {
  auto& pin = point.Object().Get<HouseMapsButton>();
  pin._HouseAllButton->interactable = false;
  Hide(pin._ParticleCurrentLocation);
  Hide(pin.BarBackground);
  Hide(pin._TextParent);
  point.Object().SetLocalScale(scale);
  return pin;
}

}  // namespace

void MapController::OnEnable() {
  // Until ActivateCurrentCampaign has chosen a point there is nothing to centre on, and OnStart
  // does the first dressing of the pins.
  if (CenterPoint) {
    ReCenterMap();
    CheckHouseStatus();
  }
  CheckRegion();
}

void MapController::OnStart() {
  CheckHouseStatus();
  ActivateCurrentChapterPoint();
}

int MapController::LevelNumber() const { return _saveLoadManager->_OutputSceneIndexNumber; }

void MapController::ReCenterMap() {
  SceneObject& map = mapRectTransform->Object();
  map.SetLocalScale(kMapScale);
  map.SetLocalPosition({-Vec2{CenterPoint->Object().LocalPosition()}, 0});
}

void MapController::CheckRegion() {
  for (int region = 0; region < CountOf(RegionLocks); ++region) {
    // The level must pass the index, not just reach it: with an index of 20 the region opens at
    // level 21. Every lock needs its entry, as at() throws when one is missing.
    if (LevelNumber() > RegionLocksIndex.at(region)) Hide(RegionLocks[region]);
  }
}

void MapController::CheckHouseStatus() {
  // A flash still running would leave the icon partly red, and that red would be cached below as
  // its normal colour.
  EndRefusal();
  for (const Ref<HouseMapsButton>& pin : _houseMapsArray) {
    pin->_HouseButton->CheckKeyStatusStart();
    pin->_HouseName->SetText(pin->_HouseButton->HouseName);
    Remote().Meta_unlock_with_key ? MirrorKeys(*pin) : MirrorLevel(*pin);
  }
  if (CurrentImage) CacheDefaultColorForHouse = CurrentImage->color;
}

void MapController::MirrorKeys(HouseMapsButton& pin) {
  const HouseButton& card = *pin._HouseButton;
  const bool locked = card.DisableForNow || card._IsLocked;
  pin._HouseAllButton->interactable = !locked;
  if (locked) {
    MarkLocked(pin);
  } else {
    pin._LockImage->color = kTransparent;
    // Each open pin overwrites this, so the last one in the array's order is the icon that a
    // refusal shakes.
    CurrentImage = pin._LocationIcon;
    // The default for an open card that still wants keys; LinkToHouse replaces it below once the
    // card is full.
    RefuseTapsOn(pin);
  }
  pin._KeyBar->SetFillAmount(ShareOf(card.currentKeyCount, 0, card.keysRequired));
  // A card that is coming soon goes on as well, which takes its bar away; its button was made
  // uninteractable above, so the link cannot be tapped.
  if (!card.HasAllKeys() && !card.DisableForNow) return;
  Hide(pin.BarBackground);
  LinkToHouse(pin);
}

void MapController::MirrorLevel(HouseMapsButton& pin) {
  // A house without a listed level is never reached, so its pin stays as it was laid out.
  if (!pin._HouseButton->HasReachedUnlockLevel()) return;
  Hide(pin.BarBackground);
  pin._HouseButton->DisableForNow ? RefuseTapsOn(pin) : LinkToHouse(pin);
}

void MapController::RefuseTapsOn(HouseMapsButton& pin) {
  pin._HouseAllButton->Clicked.Clear();
  pin._HouseAllButton->Clicked.Add(*this, &MapController::DeniedSound);
}

void MapController::MarkLocked(HouseMapsButton& pin) const {
  Mark(pin, LockSprite, kBlack);
  pin._LockImage->Object().SetLocalScale(1);
}

void MapController::DeniedSound() {
  if (_DeniedSound) _DeniedSound->Play(Object());
  if (_moneyController) Show(_moneyController->KeyNotEnough);
  if (!CurrentImage) return;
  // Taps in quick succession would otherwise start a new tint from a half-red icon.
  EndRefusal();
  tween::ShakePosition(CurrentImage->Object(), kShakeStrength, kShakeSeconds, kShakeVibrato);
  // An even number of passes ends on the starting colour: red, back, red, back, in 0.4 seconds.
  tween::Tint(*CurrentImage, kRefusalRed, kFlashSeconds)
      .Looped(kFlashPasses, LoopKind::Yoyo)
      .OwnedBy(*this)
      .OnComplete([this] { CurrentImage->color = CacheDefaultColorForHouse; });
}

void MapController::EndRefusal() {
  if (!CurrentImage) return;
  tween::KillAll(*CurrentImage);
  CurrentImage->color = CacheDefaultColorForHouse;
}

void MapController::ActivateCurrentChapterPoint() {
  // The chapter is not capped but the point is, so a player beyond the last point stays on it.
  // With 10 levels to a point and 3 points, level 45 gives chapter 4 and point 2, and the bar
  // still counts from level 40.
  const int chapter = std::max(LevelNumber(), 0) / _repeatLevel;
  const int current = std::min(chapter, CountOf(ChapterPoints) - 1);
  for (int i = 0; i < CountOf(ChapterPoints); ++i) {
    if (i < current) CompletedCurrentCampaign(*ChapterPoints[i], chapter);
    if (i == current) ActivateCurrentCampaign(*ChapterPoints[i], chapter);
    if (i > current) FutureCampaigns(*ChapterPoints[i]);
  }
  _uiLineRenderer->points = ChapterPoints;
  _uiLineRenderer->CreateLine();
  _uiLineRenderer->SetColorOfLine(chapter - 1);
}

void MapController::ActivateCurrentCampaign(UiRect& value, int CurrentIndex) {
  currentChapterPoint = value.Object();
  auto& pin = currentChapterPoint->Get<HouseMapsButton>();
  pin._HouseAllButton->interactable = true;
  pin._HouseAllButton->Clicked.AddOnce(*this, &MapController::SwitchNextTargetWindow);
  Show(pin._ParticleCurrentLocation);
  // A pin stands for more levels than a chapter of the story holds: its plaque names the chapter being
  // played.
  if (_enemyLevelManager) {
    const int chapter = _enemyLevelManager->ReturnLevelOfEnemies(LevelNumber());
    pin._HouseName->SetText(Translations::Of("map.chapter") + " " + ToText(chapter));
  }
  const int firstLevel = CurrentIndex * _repeatLevel;
  pin._KeyBar->SetFillAmount(ShareOf(LevelNumber() - firstLevel, 0, _repeatLevel));
  // Set before ReCenterMap, which reads it.
  CenterPoint = value;
  ReCenterMap();
  // On a chapter's first level the bar would be empty, so it makes way for the boss window, which
  // opens unasked.
  if (LevelNumber() != firstLevel) return;
  CreateCurrentTargetWindow(*currentChapterPoint);
  Hide(pin.BarBackground);
}

void MapController::CompletedCurrentCampaign(UiRect& value, int /*CurrentIndex*/) {
  HouseMapsButton& pin = SetAside(value, kDonePinScale);
  Mark(pin, _XCloseSprite, kDoneGreen);
  pin._LocationIcon->color = kBlack;
}

void MapController::FutureCampaigns(UiRect& value) { MarkLocked(SetAside(value, kFuturePinScale)); }

void MapController::CreateCurrentTargetWindow(SceneObject& child) {
  CreateNextTargetWindow(child);
  PartAt<UiText>(*_NextTargetWindow, {kTitleChild}).SetText("CURRENT TARGET :");
}

void MapController::CreateNextTargetWindow(SceneObject& child) {
  // Closes the window that is open, whose only handle would be overwritten below.
  NextTargetWindowClose();
  const BossNameList& boss =
      _levelProgressController->bossLevelIndexes.at(_levelProgressController->ReturnNextBonusPictures());
  SceneObject& window = NextTargetWindow->Instantiate(&child);
  // As the pin's child the window needs only a zero position to lie on the pin; it changes parent
  // after that.
  window.SetLocalPosition(Vec3{0});
  PartAt<UiImage>(window, {kPortraitChild}).sprite = boss.BossSprite;
  PartAt<UiText>(window, {kNameChild}).SetText(boss.BossName);
  // So that it lies over every pin.
  window.SetParent(&mapRectTransform->Object());
  _NextTargetWindow = window;
}

void MapController::SwitchNextTargetWindow() {
  _ButtonClickedSound->Play(Object());
  _NextTargetWindow ? NextTargetWindowClose() : CreateNextTargetWindow(CenterPoint->Object());
}

void MapController::NextTargetWindowClose() {
  // Clears the handle along with the window, since SwitchNextTargetWindow tells open from closed
  // by it.
  if (_NextTargetWindow) Destroy(*std::exchange(_NextTargetWindow, nullptr));
}
