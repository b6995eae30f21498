/*
 * Brings the settings into the game in two layers. The start step fills the lists from the local
 * copies and splits the underscore texts. When the settings service reports that it is
 * initialized, ApplyRemoteValues fetches the single values, replaces the lists and splits the
 * texts again. Some lists are stored for the look-ups, while hat, weapon and quest rows are also
 * written into the game's assets. Steps that derive from fetched fields must come after
 * FetchValues.
 */
#include "core/remote/OstraRemoteConfigManager.h"

#include "core/flow/SaveLoadManager.h"
#include "core/remote/DVR.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "loadout/weapons/WeaponData.h"
#include "meta/quests/QuestData.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/Visibility.h"
#include "platform/services/RemoteSettings.h"
#include "platform/text/Json.h"

namespace {

// Hands `use` the remote text's collection, or the local copy's when there is no text.
template <class Collection, class Use>
void ReadList(const OstraRemoteConfigManager::ListText& text, const char* key, const std::string& localCopy,
              Use use) {
  // The choice rests on whether a text is present, not on its content, so a present but empty text
  // is parsed and not replaced by the local copy. The whole collection is built before `use` runs,
  // so a text that fails to parse leaves the old data untouched.
  UnlessMalformed([&] { use(Collection::From(text ? Json::Parse(*text, key) : Json::Load(localCopy))); });
}

template <class Collection>
void ReplaceList(Collection& stored, const OstraRemoteConfigManager::ListText& text, const char* key,
                 const std::string& localCopy) {
  ReadList<Collection>(text, key, localCopy, [&](Collection list) { stored = std::move(list); });
}

// Field is deduced from both the member and the wanted value, so the two must have exactly the
// same type. The first match wins, and the pointer returned does not own the asset.
template <class Asset, class Field>
Asset* FindAsset(const std::vector<Ref<Asset>>& assets, Field Asset::*field, const Field& wanted) {
  for (const Ref<Asset>& asset : assets) {
    if ((*asset).*field == wanted) return asset.Get();
  }
  return nullptr;
}

}  // namespace

void OstraRemoteConfigManager::OnWake() {
  if (Instance) {
    Destroy(Object());
  } else {
    Instance = this;
    Object().KeepAcrossScenes();
  }
  // kNoBreak is -1 because 0 already has a meaning: a break is on and no request has been refused
  // yet.
  is_RVBreak_LevelBlockAdsCache = kNoBreak;
  // The callback does the full job, lists included. The rest of this method covers only the single
  // values, for when the service is already initialized.
  RemoteSettings::WhenInitialized(*this, [this] { ApplyRemoteValues(); });
  if (!RemoteSettings::IsInitialized()) {
    Log::Info("remote values are not fetched yet");
    RemoteConfigActive = false;
    return;
  }
  if (DisableRemoteConfigForTestingInternal) return;
  Log::Info("another way to check if remote values are fetched");
  // Set before TellSaveManager, which copies this flag.
  RemoteConfigActive = true;
  FetchValues();
  TellSaveManager();
}

void OstraRemoteConfigManager::OnStart() {
  // A later copy goes at the end of its first frame. Were it to start, it would put the local lists back
  // over the remote prices and rewards that the first one applied.
  if (Instance != this) return;
  RetentionAnalyticCheck();
  SeasonStartForUAAnalytic();
  // ApplyRemoteValues normally starts the first block, but it returns at once in test mode, so the
  // block has to begin here.
  if (DisableRemoteConfigForTestingInternal) StartFirstBlock();
  ApplyLocalLists();
  ParseUnderscoreLists();
  IsTriggerOverrideFor_is_before_eol_level();
}

void OstraRemoteConfigManager::ApplyRemoteValues() {
  if (DisableRemoteConfigForTestingInternal) return;
  Log::Info("remote values are now fetched");
  RemoteConfigActive = true;
  // First, because the splitting, the localization switch and the placement override below all
  // read the fetched fields.
  FetchValues();
  ApplyRemoteLists();
  ParseUnderscoreLists();
  StartFirstBlock();
  CheckForAiLocalization();
  // Told after the lists are in place, since this flag ends the start scene's wait for the remote
  // settings.
  TellSaveManager();
  // The override must follow the fetch, as both concern is_trigger and the level number is meant
  // to have the last word.
  IsTriggerOverrideFor_is_before_eol_level();
}

// Each list has its own guard, so one bad list does not keep the others from being applied. The
// DVR call sits inside the guard because it can itself throw on a value of the wrong type, before
// ReadList's own guard is reached.
void OstraRemoteConfigManager::ApplyRemoteLists() {
  UnlessMalformed([this] { SetCoverTimeData(DVR::COVERTIMELIST()); });
  UnlessMalformed([this] { SetHatPriceData(DVR::HATSPRICELIST()); });
  UnlessMalformed([this] { SetWeaponPriceData(DVR::WEAPONSPRICELIST()); });
  UnlessMalformed([this] { SetPrizeData(DVR::PRIZELIST()); });
  UnlessMalformed([this] { SetMetaKeyListData(DVR::METAKEYLIST()); });
  UnlessMalformed([this] { SetTimersCoolDownData(DVR::TIMERSCOOLDOWNLIST()); });
  UnlessMalformed([this] { SetDailyQuestRewardsData(DVR::DAILY_QUESTS_REWARDS()); });
  UnlessMalformed([this] { SetLeagueRewardsListData(DVR::LEAGUE_REWARDS()); });
}

// No text is passed, so every list comes from its local copy and the service is not asked.
void OstraRemoteConfigManager::ApplyLocalLists() {
  SetCoverTimeData();
  SetHatPriceData();
  SetWeaponPriceData();
  SetPrizeData();
  SetMetaKeyListData();
  SetTimersCoolDownData();
  SetLeagueRewardsListData();
  SetDailyQuestRewardsData();
}

void OstraRemoteConfigManager::SetCoverTimeData(const ListText& text) {
  ReplaceList(coverTimeCollection, text, "S_COVERTIMELIST", CoverTimeJSON);
}

void OstraRemoteConfigManager::SetPrizeData(const ListText& text) {
  ReplaceList(prizeCollection, text, "S_PRIZELIST", PrizeListJSON);
}

void OstraRemoteConfigManager::SetMetaKeyListData(const ListText& text) {
  ReplaceList(metaKeysCollection, text, "S_METAKEYLIST", MetaKeyListJSON);
}

void OstraRemoteConfigManager::SetTimersCoolDownData(const ListText& text) {
  ReplaceList(timerCoolDownCollection, text, "S_TIMERSCOOLDOWNLIST", TimersCoolDownListJSON);
}

void OstraRemoteConfigManager::SetLeagueRewardsListData(const ListText& text) {
  ReplaceList(leagueRewardsListCollection, text, "S_LEAGUE_REWARDS", league_rewardJSON);
}

void OstraRemoteConfigManager::SetHatPriceData(const ListText& text) {
  ReadList<HatCollection>(text, "S_HATSPRICELIST", HatsJSON, [this](const HatCollection& list) {
    for (const Hats& row : list.Hats) {
      PlayerPreviewData* hat = FindAsset(_hats, &PlayerPreviewData::_code, row.Code);
      // A row for an unknown hat is skipped, and a hat without a row keeps the price and level it
      // has.
      if (!hat) continue;
      hat->_price = row.Price;
      hat->UnlockLevel = row.UnlockLevel;
    }
  });
}

void OstraRemoteConfigManager::SetWeaponPriceData(const ListText& text) {
  // Without the weapon data there is nothing to write to, so the list is not even parsed.
  if (!_weaponDataCenter) return;
  ReadList<WeaponCollection>(text, "S_WEAPONSPRICELIST", WeaponsJSON, [this](const WeaponCollection& list) {
    for (const AllWeapons& row : list.AllWeapons) {
      WeaponData* weapon = FindAsset(_weaponDataCenter->weaponData, &WeaponData::weaponName, row.name);
      if (!weapon) continue;
      weapon->_Price = row.Price;
      weapon->MaxUpgradeLevel = row.MaxUpgradeLevel;
    }
  });
}

void OstraRemoteConfigManager::SetDailyQuestRewardsData(const ListText& text) {
  ReadList<DailyQuestRewardsCollection>(
      text, "S_DAILY_QUESTS_REWARDS", daily_quests_rewardsJSON, [this](DailyQuestRewardsCollection list) {
        // Stored before the loop, because the three look-ups below read this collection.
        dailyQuestRewardsCollection = std::move(list);
        for (const Ref<QuestData>& quest : dailyQuestRewards) {
          // Every quest is overwritten. One without a row gets 0 for both rewards and the task
          // number, unlike hats and weapons, which keep their values.
          quest->Reward1 = GetDailyQuestMoneyRewardWithName(quest->name);
          quest->Reward2 = GetDailyQuestStarRewardWithName(quest->name);
          quest->TaskNumber = GetDailyQuestTaskNumberRewardWithName(quest->name);
        }
      });
}

// A malformed remote text never reaches these fields: FetchValues refuses it.
void OstraRemoteConfigManager::ParseUnderscoreLists() {
  eol_multiplier_Numbers = ParseDecimalNumbers(eol_multiplier);
  // Parsed as whole numbers and then widened to float, so "5_8_10_20" becomes 5.0, 8.0, 10.0 and
  // 20.0.
  const std::vector<int> hotFactors = ParseWholeNumbers(hot_eol_multiplier);
  hot_eol_multiplier_Converted.assign(hotFactors.begin(), hotFactors.end());
  league_score_Converted = ParseWholeNumbers(league_score);
  // The leading 0 gives the lowest league a floor. The assignment above replaces the whole vector
  // first, so repeated calls do not pile up zeros.
  league_score_Converted.insert(league_score_Converted.begin(), 0);
  best_prize_chance_numbers_Converted = ParseWholeNumbers(best_prize_chance_numbers);
  prize_multipliar_numbers_Converted = ParseWholeNumbers(prize_multipliar_numbers);
  housesBattleRequired = ParseBattlesRequired(meta_battle_required);
  houses = ParseBattleTimes(meta_battle_timer);
  meta_house_unlock_level_Converted = ParseWholeNumbers(meta_house_unlock_level);
  TimeRaceReward_Converted = ParseWholeNumbers(TimeRaceReward);
  TimeRace_enemy_difficulty_Converted = ParseWholeNumbers(TimeRace_enemy_difficulty);
}

void OstraRemoteConfigManager::IsTriggerOverrideFor_is_before_eol_level() {
  // A threshold of 0 leaves is_trigger as it was. Without a save manager the level is unknown, so
  // nothing is decided yet.
  if (is_before_eol_level == 0 || !saveLoadManager) return;
  // The threshold level itself still counts as early: with 100, level 100 gives kAfterWin and
  // level 101 gives kBeforeEndOfLevel.
  if (LevelNumber() <= is_before_eol_level) {
    is_trigger = PlacementMode::kAfterWin;
    Log::Info("is_trigger override by is_before_eol_level");
  } else {
    is_trigger = PlacementMode::kBeforeEndOfLevel;
  }
}

void OstraRemoteConfigManager::CheckForAiLocalization() {
  Show(_DefaultLocalization, !ai_localization_enabled);
  Show(_aiLocalizationOstra, ai_localization_enabled);
}

void OstraRemoteConfigManager::TellSaveManager() const {
  // Searched for on each call, because each scene has its own save manager while this object
  // outlives the scenes. A scene without one is passed over.
  if (auto* saves = FindInScene<SaveLoadManager>()) saves->RemoteConfig = RemoteConfigActive;
}

// 0 before the first level scene.
int OstraRemoteConfigManager::LevelNumber() const {
  return saveLoadManager ? saveLoadManager->_OutputSceneIndexNumber : 0;
}

void OstraRemoteConfigManager::TestCoverTime(int /*value*/) const {
  // Logs the name in the first daily quest row and ignores the argument. On an empty list at(0)
  // throws.
  Log::Info("Star :{}", dailyQuestRewardsCollection.DailyQuestRewardsList.at(0).QuestName);
}
