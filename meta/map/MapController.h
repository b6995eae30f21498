// The map above the house cards. Its house pins mirror the cards, its chapter pins show how far the player
// has come and who the next boss is, and its regions are uncovered as the levels go by.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class EnemyLevelManager;
class HouseMapsButton;
class KRV_AudioEvent;
class LevelProgressController;
class MoneyController;
class ObjectTemplate;
class SaveLoadManager;
class Sprite;
class UiImage;
class UILineRenderer;
class UiRect;

class MapController : public Component {
 public:
  void ReCenterMap();
  void CheckRegion();

  void CheckHouseStatus();
  // Refuses a tap on a house that is not open yet.
  void DeniedSound();

  void ActivateCurrentChapterPoint();
  // `value` is a chapter's pin, and `CurrentIndex` the chapter, from 0.
  void ActivateCurrentCampaign(UiRect& value, int CurrentIndex);
  void CompletedCurrentCampaign(UiRect& value, int CurrentIndex);
  void FutureCampaigns(UiRect& value);

  // The window with the next boss, which opens where `child` is.
  void CreateCurrentTargetWindow(SceneObject& child);
  void CreateNextTargetWindow(SceneObject& child);
  void SwitchNextTargetWindow();
  void NextTargetWindowClose();

  Ref<SaveLoadManager> _saveLoadManager;
  Ref<MoneyController> _moneyController;
  Ref<LevelProgressController> _levelProgressController;
  // Whose chapters the current pin's plaque names, so that the map and the story card never differ.
  Ref<EnemyLevelManager> _enemyLevelManager;
  Ref<UiRect> mapRectTransform;
  std::vector<Ref<HouseMapsButton>> _houseMapsArray;
  std::vector<Ref<UiRect>> ChapterPoints;  // each with a HouseMapsButton
  int _repeatLevel = 24;                   // levels along the road from one pin to the next
  Ref<UILineRenderer> _uiLineRenderer;
  std::vector<Ref<SceneObject>> RegionLocks;
  std::vector<int> RegionLocksIndex;  // the level after which each region opens
  Ref<Sprite> LockSprite, _XCloseSprite;
  // Child 1 is its title, child 3 the portrait and child 4 the name.
  Ref<ObjectTemplate> NextTargetWindow;
  Ref<KRV_AudioEvent> _ButtonClickedSound, _DeniedSound;

  Ref<SceneObject> currentChapterPoint;
  Ref<UiRect> CenterPoint;
  Ref<UiImage> CurrentImage;  // the icon that a refusal shakes
  Color CacheDefaultColorForHouse = kWhite;
  Ref<SceneObject> _NextTargetWindow;

 private:
  void OnEnable() override;
  void OnStart() override;

  int LevelNumber() const;
  void MirrorKeys(HouseMapsButton& pin);
  void MirrorLevel(HouseMapsButton& pin);
  void RefuseTapsOn(HouseMapsButton& pin);
  void MarkLocked(HouseMapsButton& pin) const;
  void EndRefusal();
};
