#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class Canvas;
class KRV_AudioEvent;
class ObjectTemplate;
class SaveLoadManager;
class Sprite;
class UiImage;

struct BossNameList {
  std::string BossName;
  int BossIndex = 0;  // the build index of its level
  Ref<Sprite> BossSprite;
};

// The strip of level icons from the last boss to the next, and the answers to where this scene stands among
// the boss and bonus levels. Every index here is a scene's build index, not a level number.
class LevelProgressController : public Component {
 public:
  // Preference key: 1 while the current level is a bonus level.
  static constexpr char kBonusLevelKey[] = "IsBonusLevel";

  bool IsBossLevel() const;
  bool IsBonusLevel() const;
  // The scene directly after a boss other than the last.
  bool IsThisFirstProgressLevel() const;
  int PreviousBossIndex() const;  // 0 when there is none
  int NextBossIndex() const;      // this scene's own on a boss level; -1 when there is none
  int GetFirstProgressLevelIndex() const { return PreviousBossIndex() + 1; }
  bool ReturnBonusLevelBetweenBoss(int levelIndex) const;
  // The next boss's place in `bossLevelIndexes`.
  int ReturnNextBonusPictures() const;

  void SetBackgroundScale();
  // Where health carries over: shows how far back the fail sends the player.
  void FailChangeImage();
  void FixFailCreatedThings();
  void BossIsKilled();
  void Test() const;

  std::vector<BossNameList> bossLevelIndexes;  // ascending
  std::vector<int> bonusLevelIndexes;
  bool _testMode = false;  // `currentSceneIndex` keeps the value it is given
  int currentSceneIndex = 0;
  Ref<SaveLoadManager> _saveLoadManager;

  Ref<SceneObject> levelProgressBar;  // lays the icons out
  Ref<Sprite> levelSprite, BossSprite, BonusSprite;
  Ref<ObjectTemplate> ArrowSprite;
  // Child 1 is the portrait and child 2 the mark of defeat; its first text takes the name.
  Ref<ObjectTemplate> _ProfilePictures;
  Ref<SceneObject> _Background;
  Ref<Canvas> _canvas;  // holds the markers until they are placed
  Color completedLevelColor{1, 235.f / 255, 4.f / 255, 1};
  Color currentLevelColor{0, 1, 0, 1};
  Color nextBossColor{1, 0, 0, 1};
  Color DefaultColor{0.5f, 0.5f, 0.5f, 1};
  float BossOffsetY = 0, BonusOffsetY = 0;
  float BossScale = 1, BonusScale = 1;
  float ArrowOffsetY = 1, ArrowScaleY = 1;
  Ref<KRV_AudioEvent> _DrawSound;

  int CreateLevelIndex = 0;      // icons made, the boss level's included
  int CurrentSelectedIndex = 0;  // the current level's icon, from 1; 0 on the boss level
  Ref<SceneObject> NextBossProfileImage;
  std::vector<Ref<UiImage>> _IconsCreated;  // without the boss level's
  Tween _SelectedTweenColor, _SelectedTweenScale;
  Ref<SceneObject> ArrowImage;

 private:
  void OnWake() override;
  void OnStart() override;

  void BuildStrip();
  UiImage& AddIcon(int sceneIndex);
  void AddLevelIcon(int sceneIndex);
  void AddBossIcon();
  void AddPortrait();
  void AddMarker(UiImage& icon, Ref<Sprite> sprite, float scale, float height);
  Routine PlaceMarker(Ref<UiImage> marker, Ref<SceneObject> icon, float height);
  void AddRestartArrow(SceneObject& icon);
};
