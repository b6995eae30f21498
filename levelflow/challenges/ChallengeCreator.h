// Lists a level's challenges, judges them on the second win screen, and pays a star for each that was met.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class LevelTimer;
class MoneyController;
class ObjectTemplate;
class PlayerController;
class Sprite;
class UiImage;
class UiText;
class UnlockController;

class ChallengeData : public Asset {
 public:
  // Any other kind is never met.
  enum Kind { kHeadShots, kMostShots, kBlastKills, kFinish, kMostSeconds, kDeaths, kCombo };

  std::string challengeName;  // "(GameValue)" stands for the value
  Ref<Sprite> challengeSprite;
  int challengeValue = 0;
  int challengeIndex = 0;  // its kind
};

// One row.
class ChallengeController : public Component {
 public:
  Ref<UiText> challengeNameText;
  Ref<UiImage> challengeSpriteRenderer;  // the star
  Ref<UiImage> BackgroundImage;
  Ref<ChallengeData> challengeData;
  std::string _newText;

  void SetChallengeData(ChallengeData& data);
  std::string GetChallengeName(std::string text);
};

class ChallengeCreator : public Component {
 public:
  Ref<::MoneyController> MoneyController;
  Ref<::PlayerController> PlayerController;
  Ref<::UnlockController> UnlockController;
  Ref<::LevelTimer> LevelTimer;
  std::vector<Ref<ChallengeData>> challengeDataArray;
  Ref<ObjectTemplate> challengePrefab;  // has a `ChallengeController` and a `UIAnimation`
  Ref<SceneObject> parentTransform;
  Ref<SceneObject> StarUiPosition;
  Ref<SceneObject> Win;  // the window's place on the win screen
  Ref<SceneObject> ChallengeWindow;
  std::vector<Ref<SceneObject>> CreatedText;  // the rows
  // Every star that was earned has landed, so the screen may be left.
  Event<> Settled;
  // A row's star has landed and been added to the counter.
  Event<> StarLanded;
  int StarsGranted = 0;  // by the rows so far

  void CreateChallenges();
  void CheckStarAndOpenSuccess();
  void CheckEndOfLevelAndChangeStarColor();
  void MoveWindowToWinArea();
  void StarTransferCompleted();

 private:
  void OnStart() override { CreateChallenges(); }
  bool IsMet(const ChallengeData& challenge) const;
  Routine JudgeAndReward();

  int _starsInTheAir = 0;
};
