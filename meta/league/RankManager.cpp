/*
 * Builds the league screen from the player's XP, a remote list of XP floors and a list of profiles
 * for each league. CreateRankData picks the league, spreads the rivals' XP above its floor, sorts
 * the profiles and makes a row for each; the player's place among them then drives the milestone
 * bar and the rewards. Claimed rewards are kept in preferences, while name and flag live in the
 * player's profile and are saved through MoneyController. Each league's list needs to contain the
 * player's own profile, since his place is found by looking for it there.
 */
#include "meta/league/RankManager.h"

#include <algorithm>

#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/widgets/UIAnimation.h"
#include "levelflow/widgets/WindowParts.h"
#include "meta/league/RankAnim.h"
#include "meta/league/RankData.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/scene/Visibility.h"
#include "platform/storage/Preferences.h"
#include "platform/text/TranslatedText.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/audio/KRV_AudioEvent.h"
#include "toolkit/values/KRV_Math.h"

namespace {

constexpr char kPreviousLeagueKey[] = "PlayerRankPrevious";

// A row's children.
constexpr int kBackground = 0;
constexpr int kPosition = 1;
constexpr int kFlag = 2;
constexpr int kName = 3;
constexpr int kKills = 5;
constexpr int kHeadShots = 7;
constexpr int kXp = 8;

// A milestone button's children.
constexpr int kClaimButton = 0;
constexpr int kClaimableMark = 1;
constexpr int kTakenMark = 3;

// The flag window's children.
constexpr int kFlagHolder = 1;
constexpr int kFlagWindowClose = 2;
constexpr int kChoiceFlag = 0;  // of a flag button

constexpr int kRungs = 100;  // a league's XP range is shared out in this many steps
constexpr float kMilestoneSpacing = 0.2f;
constexpr int kLeastHeadShotDivisor = 30, kHeadShotDivisorEnd = 50;
constexpr int kKillDivisor = 10;

// The first and third pay money, the second and fourth stars.
bool PaysMoney(int button) { return button % 2 == 0; }

UiText& TextOf(SceneObject& row, int child) { return row.Child(child).Get<UiText>(); }

void ShowAtNativeSize(UiImage& image, Ref<Sprite> sprite) {
  image.SetSprite(sprite);
  image.SetNativeSize();
}

void Play(const Ref<KRV_AudioEvent>& sound, Ref<SceneObject> where = nullptr) {
  if (sound) sound->Play(where);
}

}  // namespace

// Both numbers count from 0, so the second button of the first league has the key
// LeagueReward:0:1. In any other form the rewards already taken would become claimable again.
std::string RankManager::RewardKey(int league, int button) {
  return "LeagueReward:" + ToText(league) + ":" + ToText(button);
}

void RankManager::OnStart() {
  _moneyController = FindInScene<MoneyController>();
  CreateRankData();
  // Follows CreateRankData, because it also paints the flag on the player's row, which is made
  // there.
  UpdatePlayerFlag();
}

// Gives the number of the highest floor reached, counted from 1, or 0 below the first. With floors
// of 0, 100 and 300, both 100 and 299 XP give 2. The last match wins, so the floors must be in
// rising order.
int RankManager::ReturnRankListFromXp(int xp) const {
  int position = 0;
  for (int i = 0; i < CountOf(RankList); ++i) {
    if (RankList[i] <= xp) position = i + 1;
  }
  return position;
}

int RankManager::LeagueCount() const {
  // A league needs its own floor and the next, a profile list, a name, and its own badge and the
  // next. The shortest supply decides: 5 floors, 4 lists, 4 names and 5 badges make 4 leagues.
  return std::min(
      {CountOf(RankList) - 1, CountOf(_rankDatas), CountOf(_RankNames), CountOf(_RankImages) - 1});
}

void RankManager::CreateRankData() {
  RankList = Remote().league_score_Converted;
  const RankData& player = *_playerRankData;
  // At or above the last floor he stays at the top of the top league, which has the last floor as its next.
  const int leagues = LeagueCount();
  // Turns the count into an index and holds it to the leagues there are. With 4 leagues, XP beyond
  // a fifth floor gives 5 - 1 = 4, held to 3, and XP below the first floor gives -1, held to 0.
  // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
  // not allow.
  _league = std::clamp(ReturnRankListFromXp(player.PlayerXP) - 1, 0, std::max(leagues - 1, 0));
  const int floor = RankList.empty() ? 0 : RankList[_league];
  const int nextFloor = _league + 1 < CountOf(RankList) ? RankList[_league + 1] : floor;
  // Floors of 1000 and 3000 give a step of 20 XP. The division drops any remainder, so a league
  // narrower than 100 XP has a step of 0 and all its rivals sit on the floor.
  const int step = (nextFloor - floor) / kRungs;

  RankDataList& league = _rankDatas.at(_league);
  PlaceRivals(league, floor, step);
  // Stable, so that equal XP keeps the list's order.
  std::ranges::stable_sort(league.rankDatas, std::greater{},
                           [](const Ref<RankData>& profile) { return profile->PlayerXP; });

  // Clears the rows of an earlier call, which would otherwise stay in the list beside the new
  // ones.
  for (SceneObject* row : _rankDataParent->Children()) Destroy(*row);
  for (int position = 0; position < CountOf(league.rankDatas); ++position) {
    const RankData& profile = *league.rankDatas[position];
    SceneObject& row = _rankDataPrefab->Instantiate(_rankDataParent.Get());
    ShowProfile(row, profile, position);
    // Compares addresses, so the row is known by the player's own profile object and a rival with
    // the same name is not mistaken for him.
    if (&profile != &player) continue;
    PlayerIndex = position;
    row.Child(kBackground).Get<UiImage>().color = _SelectedColor;
    PlayerRankObject = row;
    killPlayerStat->SetText(ToText(player.kill));
    headshotPlayerStat->SetText(ToText(player.headshot));
  }

  ShowAtNativeSize(*_rankImagePrefab, _RankImages.at(_league));
  Translate(*_RankNameText, _RankNames.at(_league));
  // The player's separate row can be filled only after the loop, which finds his place.
  ShowProfile(*_PlayerRankDataPrefab, player, PlayerIndex);
  DefaultPlayerNameText->SetText(player.PlayerName);

  // The bar follows the place in the list, not the XP: index 0, the top, fills it, index 45 gives
  // 0.55 and index 100 leaves it empty.
  const float progress = KRV_Math::Remap(static_cast<float>(PlayerIndex), kRungs, 0, 0, 1);
  ShowMilestoneBar(progress);
  RewardedButtonCheck(progress, _league);

  // Has to run before the next line, which overwrites the league of the last opening that it
  // compares with.
  PlayRankUp();
  Preferences::SetInt(kPreviousLeagueKey, _league);
}

// The rivals get rising XP in the order of the list: with a floor of 1000 and a step of 20, the
// third has 1060 and a hundredth would reach 3000. The player's profile is passed over without
// using up a step, and his XP stays as it is.
void RankManager::PlaceRivals(RankDataList& league, int floor, int step) {
  TotalNumber = floor;
  for (const Ref<RankData>& profile : league.rankDatas) {
    if (profile == _playerRankData) continue;
    TotalNumber += step;
    profile->PlayerXP = TotalNumber;
    // Drawn at random on each call, so a rival's headshots can differ from one opening to the
    // next, while his XP and kills follow from the floor and step.
    profile->headshot = TotalNumber / Random().Range(kLeastHeadShotDivisor, kHeadShotDivisorEnd);
    profile->kill = TotalNumber / kKillDivisor;
  }
}

// Fills the rows of the list and the player's separate row alike, so both must have the same order
// of children. The position is an index and is shown from 1, so 0 reads "1.". A profile without a
// flag leaves the row's picture as it was.
void RankManager::ShowProfile(SceneObject& row, const RankData& profile, int position) const {
  TextOf(row, kPosition).SetText(ToText(position + 1) + ".");
  if (profile.Flag) ShowAtNativeSize(row.Child(kFlag).Get<UiImage>(), profile.Flag);
  UiText& name = TextOf(row, kName);
  name.SetReadsMarkup(false);  // a nick name is the player's own typing
  name.SetText(profile.PlayerName);
  TextOf(row, kKills).SetText(ToText(profile.kill));
  TextOf(row, kHeadShots).SetText(ToText(profile.headshot));
  TextOf(row, kXp).SetText(ToText(profile.PlayerXP));
}

void RankManager::ShowMilestoneBar(float progress) {
  RewardCurrentProgressBarImage->SetFillAmount(progress);
  ShowAtNativeSize(*RewardRankCurrentImage, _RankImages.at(_league));
  // Exists for the top league too, because LeagueCount leaves the last badge without a league of
  // its own.
  ShowAtNativeSize(*RewardRankNextImage, _RankImages.at(_league + 1));
}

// Once for each league that he reaches, at the first opening there; never on the first opening of all.
void RankManager::PlayRankUp() {
  if (!Preferences::Has(kPreviousLeagueKey)) return;
  const int previous = Preferences::GetInt(kPreviousLeagueKey);
  // A change of the floors can move him down, which is nothing to celebrate.
  if (previous >= _league || previous < 0) return;

  SceneObject& made = _RankUpAnim->Instantiate(Canvas03.Get());
  auto& anim = made.Get<RankAnim>();
  anim._playerRankData = _playerRankData;
  anim.RankName = _RankNames.at(_league);
  // Taken from the saved league, so a jump from league 0 to league 2 plays one animation, from
  // badge 0 to badge 2.
  ShowAtNativeSize(*anim.OldRankImage, _RankImages.at(previous));
  ShowAtNativeSize(*anim.NewRankImage, _RankImages.at(_league));
  anim.PlayerXP->SetText("0");
}

// Puts each button into one of three states: taken, claimable, or not yet reached, which leaves it
// as the scene has it. The value is the filled share of the bar, and PlayerRank is the league's
// index from 0.
void RankManager::RewardedButtonCheck(float value, int PlayerRank) {
  for (int button = 0; button < CountOf(RewardedButtons); ++button) {
    SceneObject& milestone = *RewardedButtons[button];
    SceneObject& claim = milestone.Child(kClaimButton);
    const std::string key = RewardKey(PlayerRank, button);
    // There may be fewer texts than buttons, or gaps among them. The amount is written before the
    // state is decided, so it also shows on rewards that are taken or out of reach.
    if (button < CountOf(RewardAmountTexts) && RewardAmountTexts[button])
      RewardAmountTexts[button]->SetText(ToText(Remote().GetLeagueReward(PlayerRank + 1, button + 1)));
    if (Preferences::Has(key)) {
      Show(milestone.Child(kTakenMark));
      claim.Get<UiButton>().interactable = false;
      Log::Info("Reward{}{} is taken", PlayerRank, button);
      continue;
    }
    // The buttons stand at 0.2, 0.4, 0.6 and so on along the bar, so a value of 0.55 opens the
    // first two.
    if (value < kMilestoneSpacing * static_cast<float>(button + 1)) continue;
    auto& tap = claim.Get<UiButton>();
    tap.interactable = true;
    Show(milestone.Child(kClaimableMark));
    // A second check would otherwise add a second handler, and one tap would then pay twice.
    tap.Clicked.Clear();
    tap.Clicked.Add(*this, &RankManager::Claim, button);
    claim.Get<Shine>().SetEnabled(true);
    auto& pulse = milestone.Get<TweenPlayer>();
    pulse.SetEnabled(true);
    pulse.Play();
    if (button == 1) Log::Info("2Test");
  }
}

void RankManager::Claim(int button) {
  // Marked before anything is granted, so that an interruption in between cannot leave a paid
  // reward open to another claim.
  SaveRewardTaken(RewardKey(_league, button));
  const bool money = PaysMoney(button);
  // The remote rewards count leagues and buttons from 1, the code here from 0: button 2 of league
  // 0 asks for (1, 3).
  const int amount = Remote().GetLeagueReward(_league + 1, button + 1);
  _moneyController->Grant(money ? MoneyType::Money : MoneyType::Star, amount);
  _moneyController->_OstraAnalytics->TrackResource(true, money ? "Money" : "Star", static_cast<float>(amount),
                                                   "Other", "LeagueReward:" + ToText(_league), kFlowOther);

  SceneObject& milestone = *RewardedButtons.at(button);
  Show(milestone.Child(kTakenMark));
  milestone.Child(kClaimButton).Get<UiButton>().interactable = false;
  Hide(milestone.Child(kClaimableMark));
  ClaimAnimation(money ? 0 : 1, milestone);
  if (button == 0) Log::Info("Button çalışıyor");
}

void RankManager::ClaimAnimation(int Reward, SceneObject& Button) {
  MoneyController& hub = *_moneyController;
  Play(TransferSound, hub.Object());
  // 0 stands for money and 1 for stars. With any other value the sound has played and nothing more
  // happens.
  if (Reward != 0 && Reward != 1) return;

  Ref<SceneObject> counter = Reward == 0 ? hub.MoneyGroup : hub.StarGroup;
  Show(counter);
  UIAnimation& flight = *Button.FindInChildren<UIAnimation>();
  // The callback runs when the icons land, after this method has returned, so it holds its own
  // copy of the counter's reference.
  flight.Fly((Reward == 0 ? hub.MoneyImage : hub.StarImage)->Object(), flight.SpawnNumber, *this,
             [counter] { Hide(counter); });
  Button.Child(kClaimButton).Get<Shine>().SetEnabled(false);
  Button.Get<TweenPlayer>().Pause();
  hub.UpdateScores();
  hub.SaveScoreValues();
}

void RankManager::SaveRewardTaken(const std::string& SaveName) { Preferences::SetInt(SaveName, 1); }

Ref<Sprite> RankManager::FlagAt(int index) const {
  // A save from a build with more flags falls back on the first.
  return index >= 0 && index < CountOf(Flags) ? Flags[index] : Flags.at(0);
}

// The saved index decides the flag: the picture is looked up from it each time and then passed to
// both images and to the player's row, if there is one.
void RankManager::UpdatePlayerFlag() {
  RankData& player = *_playerRankData;
  player.Flag = FlagAt(player.FlagIndex);
  for (const Ref<UiImage>& image : {PlayerFlagImage, PlayerFlagImage2}) {
    if (image) image->SetSprite(player.Flag);
  }
  if (PlayerRankObject) ShowAtNativeSize(PlayerRankObject->Child(kFlag).Get<UiImage>(), player.Flag);
}

void RankManager::CreateFlagSelection() {
  SceneObject& window = FlagPrefabWindow->Instantiate(&Object());
  // FlagSelection matches buttons to flags by their place in this list, so the buttons of an
  // earlier window have to go before the new ones are added in the order of Flags.
  FlagListCache.clear();
  for (int index = 0; index < CountOf(Flags); ++index) {
    SceneObject& button = FlagPrefab->Instantiate(&window.Child(kFlagHolder));
    button.name = ToText(index);
    FlagListCache.emplace_back(button);
    ShowAtNativeSize(button.Child(kChoiceFlag).Get<UiImage>(), Flags[index]);
    button.Get<SoftShadow>().SetEnabled(index == _playerRankData->FlagIndex);
    button.Get<UiButton>().Clicked.Add(*this, [this, index] {
      _playerRankData->Flag = Flags[index];
      // Set before UpdatePlayerFlag, which looks the picture up by this index and would bring the
      // old flag back.
      _playerRankData->FlagIndex = index;
      UpdatePlayerFlag();
      _moneyController->SaveRankData();
      FlagSelection(index);
      Play(ButtonSound);
    });
  }
  window.Child(kFlagWindowClose).Get<UiButton>().Clicked.Add(window, [&window] { Destroy(window); });
}

void RankManager::FlagSelection(int index) {
  for (int i = 0; i < CountOf(FlagListCache); ++i) {
    // The list outlives the window, which its close button destroys, so each entry is tested
    // before use.
    if (FlagListCache[i]) FlagListCache[i]->Get<SoftShadow>().SetEnabled(i == index);
  }
}

void RankManager::ChangeNickNameUpdateText(const std::string& NickName) {
  RankData& player = *_playerRankData;
  // A name of nothing but blanks would leave his row without a name; the old one stays.
  if (NickName.find_first_not_of(" \t") == std::string::npos)
    return DefaultPlayerNameText->SetText(player.PlayerName);
  player.PlayerName = NickName;
  // Only these two rows need the new name. The order depends on XP alone, so nothing is sorted or
  // built again.
  for (const Ref<SceneObject>& row : {_PlayerRankDataPrefab, PlayerRankObject}) {
    if (row) TextOf(*row, kName).SetText(NickName);
  }
  _moneyController->SaveRankData();
}

// Sorts the first league's profiles by XP, highest first, and leaves the rows on the screen as
// they are.
void RankManager::ItemListOrder(int /*Value*/) {
  std::ranges::stable_sort(_rankDatas.at(0).rankDatas, std::greater{},
                           [](const Ref<RankData>& profile) { return profile->PlayerXP; });
}

// Here value is a button's number counted from 1, passed on as it is, unlike the indices from 0
// that Claim takes.
void RankManager::Test(int value) {
  Log::Info("RewardMoney{}", Remote().GetLeagueReward(_league + 1, value));
}

void RankManager::TestData() { Log::Info("{}", _league); }
