#include "content/challenges/Challenges.h"

#include <map>
#include <utility>

#include "battle/player/PlayerController.h"
#include "content/levels/LevelDescription.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/screens/Moments.h"
#include "content/ui/Rewards.h"
#include "core/economy/MoneyController.h"
#include "levelflow/challenges/ChallengeCreator.h"
#include "levelflow/progress/LevelTimer.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/text/Strings.h"
#include "platform/text/Translations.h"

namespace {

constexpr Vec2 kRowSize{660, 76};
constexpr float kScaleOnWinScreen = 1.4f;
// Under the column of at most three rows, on the win screen.
constexpr float kTallyHeight = 64;
constexpr Vec2 kTallyPlace{0, -170};

// By kind.
constexpr std::array kTerms{"challenge.headShots", "challenge.mostShots",   "challenge.blastKills",
                            "challenge.finish",    "challenge.mostSeconds", "challenge.deaths",
                            "challenge.combo"};

void BuildRow(SceneObject& row) {
  row.Add<UiRect>(kRowSize);
  auto& controller = row.Add<ChallengeController>();
  // It lights up in its own colours when its challenge is met.
  controller.BackgroundImage = row.Add<UiImage>(
      BoxStyle{Color::Hex(0xFFF3C4), Color::Hex(0xFFD96E), BoxStyle::kRound, 4, theme::kLeather});
  controller.BackgroundImage->color = {0.82f, 0.82f, 1, 0.92f};
  const Vec2 star{46 - kRowSize.x / 2, 2};
  controller.challengeSpriteRenderer = kit::Image(row, "Star", nullptr, star, {62, 62});
  controller.challengeNameText =
      kit::Value(row, "Name", {-18, 1}, {kRowSize.x - 220, 60}, kit::Dark(40).Left());
  UIAnimation& flight = kit::Flight(row, "star", star);
  flight.OneWay = true;

  // What the row adds to the star counter, shown as its star sets off, so that every star the counter
  // gains after the victory card is one that a row has announced.
  SceneObject& reward = kit::Group(row, "Reward", {kRowSize.x / 2 - 66, 1}, {112, 60});
  kit::Value(reward, "Amount", {-24, 0}, {64, 56}, kit::Dark(44), "+1");
  kit::Icon(reward, "star", {30, 2}, 52);
  reward.SetActive(false);
  flight.StartAnimation.Wire(reward, &SceneObject::SetActive, true);
  kit::PopIn(reward);
}

class ChallengeAssets {
 public:
  explicit ChallengeAssets(const Catalog&) {}

  ChallengeData& Of(const ChallengeDescription& challenge) const {
    const int kind = static_cast<int>(challenge.kind);
    Ref<ChallengeData>& data = _made[{kind, challenge.value}];
    if (data) return *data;
    const bool none = challenge.kind == ChallengeKind::Deaths && challenge.value == 0;
    data = CreateAsset<ChallengeData>(kTerms.at(kind));
    data->challengeName = Translations::Of(none ? "challenge.survive" : kTerms.at(kind));
    data->challengeSprite = Sprite::Named("star");
    data->challengeValue = challenge.value;
    data->challengeIndex = kind;
    return *data;
  }

  Ref<ObjectTemplate> row = CreateTemplate("Challenge", BuildRow);

 private:
  mutable std::map<std::pair<int, int>, Ref<ChallengeData>> _made;
};

// Under the rows: the victory card's stars, the rows' stars and their sum, which is what the counter gained
// in all. It comes with the first row's star to land.
void AddStarTally(SceneObject& place, const MoneyController& hub, ChallengeCreator& creator) {
  SceneObject& tally =
      kit::Panel(place, "StarTally", kTallyPlace, {kRowSize.x, kTallyHeight}, kit::Surface::Leather).Object();
  kit::Icon(tally, "star", {46 - kRowSize.x / 2, 2}, 54);
  UiText& sum = kit::Value(tally, "Sum", {30, 1}, {kRowSize.x - 140, 56}, kit::Light(38));
  kit::PopIn(tally);
  tally.SetActive(false);
  creator.StarLanded.Wire(tally, [&tally, &sum, &hub, &creator] {
    const int card = hub.CardStars(), rows = creator.StarsGranted;
    std::string text = Translations::Of("challenge.tally");
    for (const auto& [slot, amount] : {std::pair{"{0}", card}, {"{1}", rows}, {"{2}", card + rows}})
      text = ReplaceAll(std::move(text), slot, ToText(amount));
    sum.SetText(text);
    tally.SetActive(true);
  });
}

}  // namespace

void AddChallenges(const SceneFrame& frame, const HomeLayout& home, const LevelDescription& level) {
  if (level.challenges.empty()) return;
  const auto& assets = frame.catalog.Get<ChallengeAssets>();
  auto& windows = frame.Manager<UiWindowManager>();
  auto& hub = frame.Manager<MoneyController>();
  auto& unlock = frame.Manager<UnlockController>();
  auto& creator = frame.Manager<ChallengeCreator>();
  creator.MoneyController = hub;
  creator.PlayerController = frame.Manager<PlayerController>();
  creator.UnlockController = unlock;
  creator.LevelTimer = frame.Manager<LevelTimer>();
  for (const ChallengeDescription& challenge : level.challenges)
    creator.challengeDataArray.emplace_back(assets.Of(challenge));
  creator.challengePrefab = assets.row;
  creator.StarUiPosition = hub.IconOf(MoneyType::Star);
  creator.Win = windows.ChallangeMissionPosition;
  creator.Win->SetLocalScale(kScaleOnWinScreen);
  hub.challengeCreator = creator;

  SceneObject& window = kit::Column(home.front, "Challenges", {0, -430}, {kRowSize.x, 260}, 10);
  creator.parentTransform = creator.ChallengeWindow = windows.ChallengeWindow = window;
  windows._ChallengeMode = true;
  frame.Manager<Moments>().secondWinScreen.Wire(creator, &ChallengeCreator::MoveWindowToWinArea);
  AddStarTally(*creator.Win, hub, creator);

  // A star is credited when it lands, so the way on stays shut until then.
  auto& next = unlock._NextButton->Get<UiButton>();
  next.interactable = false;
  creator.Settled.Wire(next, &UiButton::SetInteractable, true);
}
