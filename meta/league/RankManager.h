// The league screen. The player's XP places him in one of the leagues that the remote XP floors bound, and
// the league's table shows him among rivals whose XP spreads evenly across it. Four milestones along the
// climb pay money or stars once per league, and the first opening in a higher league plays the rank-up
// animation.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class KRV_AudioEvent;
class MoneyController;
class ObjectTemplate;
class RankData;
class Sprite;
class TextField;
class UiImage;
class UiText;

// The profiles of one league, the player's own among them.
struct RankDataList {
  std::vector<Ref<RankData>> rankDatas;
};

// A table row, and the player's fixed row, by child: 0 the background, 1 the position ("1." for the first),
// 2 the flag, 3 the name, 5 the kills, 7 the head shots, 8 the XP.
// A milestone button, by child: 0 the claim button, with a `Shine`, 1 the claimable mark, 3 the taken mark;
// the button itself has a `TweenPlayer` that loops and, below it, the `UIAnimation` of its icons. The flag
// window, by child: 1 takes the flag buttons, each with a `SoftShadow` that marks the chosen one, and 2 is
// the close button. A flag button's child 0 is its flag, and its name its index.
class RankManager : public Component {
 public:
  static constexpr int kMilestones = 4;

  void CreateRankData();
  void UpdatePlayerFlag();
  // The number of floors at or below `xp`: the league's index plus one.
  int ReturnRankListFromXp(int xp) const;
  // `value` is the progress through the table, 1 at its top.
  void RewardedButtonCheck(float value, int PlayerRank);
  // `Reward` is 0 for money and 1 for stars.
  void ClaimAnimation(int Reward, SceneObject& Button);
  void CreateFlagSelection();
  void FlagSelection(int index);
  void ChangeNickNameUpdateText(const std::string& NickName);
  void SaveRewardTaken(const std::string& SaveName);
  // Sorts the first league's profiles, the highest XP first.
  void ItemListOrder(int Value);
  // For developers: the debug log.
  void Test(int value);
  void TestData();

  static std::string RewardKey(int league, int button);

  Ref<RankData> _playerRankData;
  std::vector<std::string> _RankNames;  // terms of the league names, by league
  // The league badges, one more than the leagues: the last is the next badge of the top league.
  std::vector<Ref<Sprite>> _RankImages;
  std::vector<int> RankList;  // the XP floors, a 0 first
  std::vector<RankDataList> _rankDatas;
  Ref<ObjectTemplate> _rankDataPrefab;
  Ref<SceneObject> _rankDataParent;
  Ref<UiImage> _rankImagePrefab;
  Ref<SceneObject> _PlayerRankDataPrefab;
  Color _SelectedColor;
  Ref<UiImage> RewardRankCurrentImage, RewardRankNextImage;
  Ref<UiImage> RewardCurrentProgressBarImage;
  std::vector<Ref<SceneObject>> RewardedButtons;  // in the bar's order
  std::vector<Ref<UiText>> RewardAmountTexts;     // optional: what each of them pays in this league
  Ref<MoneyController> _moneyController;
  Ref<UiText> _RankNameText;
  Ref<TextField> DefaultPlayerNameText;
  Ref<ObjectTemplate> _RankUpAnim;
  Ref<SceneObject> Canvas03;
  Ref<UiText> killPlayerStat, headshotPlayerStat;
  Ref<KRV_AudioEvent> TransferSound;
  std::vector<Ref<Sprite>> Flags;
  Ref<ObjectTemplate> FlagPrefabWindow, FlagPrefab;
  Ref<KRV_AudioEvent> ButtonSound;
  Ref<UiImage> PlayerFlagImage, PlayerFlagImage2;
  int PlayerIndex = 0;
  Ref<SceneObject> PlayerRankObject;
  std::vector<Ref<SceneObject>> FlagListCache;
  int TotalNumber = 0;

 private:
  void OnStart() override;

  // Leagues that both the floors and the screen know.
  int LeagueCount() const;
  void PlaceRivals(RankDataList& league, int floor, int step);
  void ShowProfile(SceneObject& row, const RankData& profile, int position) const;
  void ShowMilestoneBar(float progress);
  void PlayRankUp();
  void Claim(int button);
  Ref<Sprite> FlagAt(int index) const;

  int _league = 0;
};
