#include "levelflow/challenges/ChallengeCreator.h"

#include "battle/player/PlayerController.h"
#include "core/economy/MoneyController.h"
#include "levelflow/progress/LevelTimer.h"
#include "levelflow/widgets/UIAnimation.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

constexpr std::string_view kPlaceholder = "(GameValue)";
constexpr float kJudgingSeconds = 0.5f;
constexpr float kSecondsBetweenStars = 0.3f;

}  // namespace

void ChallengeController::SetChallengeData(ChallengeData& data) {
  challengeData = data;
  challengeNameText->SetText(GetChallengeName(data.challengeName));
  challengeSpriteRenderer->sprite = data.challengeSprite;
}

std::string ChallengeController::GetChallengeName(std::string text) {
  const std::string value = "<color=red><b>" + ToText(challengeData->challengeValue) + "</b></color>";
  for (size_t at; (at = text.find(kPlaceholder)) != std::string::npos;)
    text.replace(at, kPlaceholder.size(), value);
  return _newText = text;
}

void ChallengeCreator::CreateChallenges() {
  for (const Ref<ChallengeData>& challenge : challengeDataArray) {
    SceneObject& row = challengePrefab->Instantiate(parentTransform.Get());
    CreatedText.emplace_back(row);
    row.Get<ChallengeController>().SetChallengeData(*challenge);
  }
}

void ChallengeCreator::CheckStarAndOpenSuccess() {
  // Switched off, it judges nothing, and then no star is on its way to wait for.
  if (!Object().ActiveInHierarchy()) return Settled();
  StartRoutine(JudgeAndReward());
}

void ChallengeCreator::CheckEndOfLevelAndChangeStarColor() {
  for (const Ref<SceneObject>& row : CreatedText) row->FindInChildren<UiImage>()->color = kWhite;
}

void ChallengeCreator::MoveWindowToWinArea() {
  ChallengeWindow->SetParent(Win.Get(), Keep::LocalPose);
  ChallengeWindow->SetLocalPosition({});
  ChallengeWindow->SetLocalRotation(kNoRotation);
  ChallengeWindow->SetActive(true);
}

void ChallengeCreator::StarTransferCompleted() {
  MoneyController->Grant(MoneyType::Star, 1);
  ++StarsGranted;
  --_starsInTheAir;
  StarLanded();
}

bool ChallengeCreator::IsMet(const ChallengeData& challenge) const {
  const int value = challenge.challengeValue;
  switch (challenge.challengeIndex) {
    case ChallengeData::kHeadShots:
      return PlayerController->_headShootStat >= value;
    case ChallengeData::kMostShots:
      return PlayerController->_totalShot <= value;
    case ChallengeData::kBlastKills:
      return PlayerController->EnvironmentKillStat >= value;
    case ChallengeData::kFinish:
      return LevelTimer->LevelCompleted;
    case ChallengeData::kMostSeconds:
      return LevelTimer->timer <= static_cast<float>(value);
    case ChallengeData::kDeaths:
      return PlayerController->PlayerDieNumber == value;
    case ChallengeData::kCombo:
      return PlayerController->PlayerMaxCombo >= value;
    default:
      return false;
  }
}

Routine ChallengeCreator::JudgeAndReward() {
  for (const Ref<SceneObject>& object : CreatedText) {
    auto& row = object->Get<ChallengeController>();
    const int kind = row.challengeData->challengeIndex;
    if (IsMet(*row.challengeData)) {
      row.challengeSpriteRenderer->color = row.BackgroundImage->color = kWhite;
    } else if (kind >= ChallengeData::kHeadShots && kind <= ChallengeData::kCombo) {
      row.challengeSpriteRenderer->color = kBlack;
    }
    co_await Seconds{kJudgingSeconds};
  }
  for (const Ref<SceneObject>& object : CreatedText) {
    auto& row = object->Get<ChallengeController>();
    if (IsMet(*row.challengeData)) {
      ++_starsInTheAir;
      object->FindInChildren<UIAnimation>()->Fly(*StarUiPosition, 1, *this,
                                                 [this] { StarTransferCompleted(); });
      row.challengeSpriteRenderer->color = kBlack;
    }
    co_await Seconds{kSecondsBetweenStars};
  }
  while (_starsInTheAir > 0) co_await NextFrame{};
  Settled();
}
