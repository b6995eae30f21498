/*
 * Plays the boosters in real levels, through their buttons, and checks what each does to the
 * fight, to its stock and to the messages on screen. A test starts with EnterWith, which puts the
 * chosen boosters into the running level and notes their buttons; Press then uses one by the same
 * word. Stock is checked in two places: in the booster's own data and, through SavedStock, in the
 * preferences. The boosters' data, the player and the buttons are shared by the helpers, so
 * nothing can be pressed before EnterWith has run.
 */
#include "battle/enemy/EnemyController.h"
#include "battle/player/DeadEyeController.h"
#include "battle/player/ThrowDynamite.h"
#include "content/Catalog.h"
#include "content/tables/SharedAssets.h"
#include "core/economy/MoneyController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/boosters/BoosterData.h"
#include "loadout/characters/CharacterManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/Find.h"
#include "platform/text/Translations.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "tests/game/FightTest.h"
#include "toolkit/ai/StateController.h"
#include "toolkit/health/KRV_Diffuculty.h"
#include "toolkit/health/KRV_Health.h"

namespace {

using testing::Contains;

class BattleBoostersTest : public FightTest {
 protected:
  static constexpr int kBonusLevel = 6;

  // In cover, with a button for each booster whose name holds one of the words.
  void EnterWith(int level, std::vector<std::string> words, int stock = 2) {
    // The level comes first, because the selection is written into its player, and the buttons are
    // made from that selection afterwards.
    EnterLevel(level);
    player->_SelectedBoosterDatas.clear();
    for (const std::string& word : words) {
      Booster(word)._BoosterValue = stock;
      player->_SelectedBoosterDatas.push_back(Booster(word));
    }
    // New buttons are taken to be appended in the order of the words, one for each, so the count
    // beforehand is the place of the first.
    const int firstButton = player->_DeadEyeButtonParent->ChildCount();
    player->CheckBoosterButtonWhenLevelIsStart();
    for (size_t i = 0; i < words.size(); ++i) {
      buttons[words[i]] = player->_DeadEyeButtonParent->Child(firstButton + static_cast<int>(i));
    }
    RunFrames(2);
  }

  int IndexOf(const std::string& word) const {
    const auto& boosters = player->_BoosterDataList->_BoosterDatas;
    const auto holdsWord = [&](const auto& it) { return it->_BoosterName.find(word) != std::string::npos; };
    // A word that no name holds gives the size of the list, at which Booster throws rather than
    // returning a wrong one.
    return static_cast<int>(std::ranges::find_if(boosters, holdsWord) - boosters.begin());
  }
  BoosterData& Booster(const std::string& word) const {
    return *player->_BoosterDataList->_BoosterDatas.at(IndexOf(word));
  }
  int SavedStock(const std::string& word) const {
    // The key is the full name followed by the place in the list, such as "Dynamite0". A stock
    // that was never saved reads as -1, which tells it from one used up.
    return Preferences::GetInt(Booster(word)._BoosterName + std::to_string(IndexOf(word)), -1);
  }

  // Waits until the player is out of the sights before tapping, then leaves the booster a moment
  // to take effect. A failed ASSERT ends only this helper, not the test that called it.
  void Press(const std::string& word) {
    ASSERT_TRUE(hands.WaitUntil([&] { return !player->_shootZoom; }, 2));
    ASSERT_TRUE(hands.Tap(buttons.at(word)->Get<UiControl>()));
    hands.Wait(0.4f);
  }

  void GiveDeadEyeSkill(bool has) { player->_characterManager->SelectedCharacter()->_deadEyeSkill = has; }

  std::map<std::string, Ref<SceneObject>> buttons;
};

TEST_F(BattleBoostersTest, AHealIsRefusedAtFullHealthAndOtherwiseGivesHalf) {
  EnterWith(kStreetLevel, {"Heal"}, 1);
  Press("Heal");
  EXPECT_THAT(Sight::Texts(), Contains("Your Health is full"));
  // A refusal costs nothing: the single charge is still there for the second press.
  EXPECT_EQ(Booster("Heal")._BoosterValue, 1);

  player->_health->Max = 100;
  // Half of the full 100 is added to what is left, so 30 becomes 80.
  player->_health->SetHealthAi(30);
  Press("Heal");
  Snapshot("heal");
  EXPECT_EQ(player->_health->HealthAi(), 80);
  EXPECT_EQ(SavedStock("Heal"), 0);
  // With the last charge gone, the button goes too.
  EXPECT_FALSE(buttons["Heal"]);
}

TEST_F(BattleBoostersTest, DynamiteBlocksTheOtherBoostersAndBlowsUpWhatWasAimedAt) {
  EnterWith(kStreetLevel, {"Dynamite", "Infinite"});
  Press("Dynamite");
  // Dynamite is in hand but not yet thrown, so this press must have no effect.
  Press("Infinite");
  EXPECT_FALSE(player->_InfiniteBulletActive);

  // The shot throws the stick instead of firing a bullet, which is why the magazine is still at 6
  // further down and the kill counts for the environment, not as an enemy shot.
  const EnemyController& enemy = ShootAtEnemy(Part::Head);
  Snapshot("throw");
  ASSERT_TRUE(hands.WaitUntil([&] { return !player->_DynamiteActive; }, 1));
  hands.Wait(0.5f);
  Snapshot("flight");
  // The fuse is still burning: a death this early would come from a bullet or from the throw
  // itself.
  EXPECT_FALSE(enemy._isDead);
  ASSERT_TRUE(hands.WaitUntil([&] { return enemy._isDead; }, player->_DynamiteBombTime));
  hands.Wait(0.2f);
  Snapshot("blast");
  EXPECT_GE(player->EnvironmentKillStat, 1);
  EXPECT_EQ(player->_currentBulletNumber, 6);
  EXPECT_EQ(player->_enemyShot, 0);
  EXPECT_EQ(SavedStock("Dynamite"), 1);
}

TEST_F(BattleBoostersTest, DynamiteReleasedAtNothingFliesTenMetresOutAlongTheSights) {
  EnterWith(kStreetLevel, {"Dynamite"});
  Press("Dynamite");
  PressFocusButton();
  hands.DragBy({0, 250});  // over the rooftops
  hands.Wait(0.4f);
  hands.Up();
  Ref<ThrowDynamite> stick;
  ASSERT_TRUE(hands.WaitUntil(
      [&] {
        stick = FindInScene<ThrowDynamite>();
        return static_cast<bool>(stick);
      },
      1));
  const SceneObject& eye = *player->_camera;
  // Fixed at the moment the stick appears, so a later movement of the view does not shift the
  // target.
  const Vec3 target = eye.Position() + eye.Forward() * 10.f;
  ASSERT_LT(eye.Forward().y, 0.5f) << "a steeper look would be out of the arc's reach";

  // Where it was when it came as far out as the target.
  const Vec3 hand = stick->Object().Position();
  // Measured over the ground only, since the stick rises and falls on its arc.
  const auto out = [&](Vec3 place) { return glm::length(Flattened(place - hand)); };
  std::optional<Vec3> there;
  Vec3 before = hand;
  hands.WaitUntil(
      [&] {
        if (!stick) return true;  // it has gone off
        const Vec3 now = stick->Object().Position();
        if (out(now) >= out(target)) {
          // The stick moves a good way within a frame, so its place is interpolated: with 9.8 m
          // before, 10.3 m now and the target 10 m out, it is taken 0.4 of the way between the
          // two.
          there = Lerp(before, now, InverseLerp(out(before), out(now), out(target)));
        }
        before = now;
        return there.has_value();
      },
      3);
  ASSERT_TRUE(there);
  EXPECT_LT(glm::distance(*there, target), 0.1f);
}

TEST_F(BattleBoostersTest, InfiniteAmmunitionOutlastsAReloadThatWasUnderWay) {
  EnterWith(kRifleLevel, {"Infinite"});
  player->_currentBulletNumber = 1;
  player->SetReloadSpeed(2);
  // Fires the last round, so that a reload of 2 seconds is running when the booster is pressed.
  ShootAtTheSky();
  Press("Infinite");
  // The second press finds the booster active already and must not cost a charge: the stock goes
  // from 2 to 1, not to 0.
  Press("Infinite");
  // Outlasts the reload, whose end must not bring back a limited magazine.
  hands.Wait(2);
  for (int shot = 0; shot < 3; ++shot) {
    ShootAtTheSky();
    EXPECT_FALSE(player->_reloadingNow);
  }
  EXPECT_EQ(player->BulletNumber->Text(), "∞");
  EXPECT_EQ(SavedStock("Infinite"), 1);
}

TEST_F(BattleBoostersTest, DoublePistolsReplaceEitherWeaponAndHoldTwelveFromTheNextReload) {
  for (const int level : {kStreetLevel, kRifleLevel}) {
    EnterWith(level, {"Double"});
    player->_currentBulletNumber = 1;
    Press("Double");
    // The swap keeps the one round that was loaded; the new capacity shows only after the next
    // shot has forced a reload.
    EXPECT_EQ(player->_currentBulletNumber, 1);
    EXPECT_EQ(player->_currentWeapons.size(), 2u);
    Snapshot("double-cover");
    ShootAtTheSky();
    Snapshot("double-aim");
    hands.Wait(player->_reloadSpeed + 0.1f);
    EXPECT_EQ(player->BulletNumber->Text(), "12");
  }
}

TEST_F(BattleBoostersTest, MultiKillSaysWhyItIsRefused) {
  EnterWith(kBonusLevel, {"Multi"});
  // Without the skill, that is the reason given, even though the level would refuse the booster as
  // well.
  GiveDeadEyeSkill(false);
  Press("Multi");
  EXPECT_THAT(Sight::Texts(), Contains("No Multi kill skill for this character !"));
  GiveDeadEyeSkill(true);
  Press("Multi");
  // The message is also its term, whose English text spares it the blanks before the "!".
  EXPECT_THAT(Sight::Texts(), Contains(Translations::Of("No multi kill in the bonus levels  !")));
  EXPECT_FALSE(player->RedDeadEye);
  EXPECT_EQ(Booster("Multi")._BoosterValue, 2);
}

TEST_F(BattleBoostersTest, AVolleyKillsTheMarkedReleasesTheLivingAndLeavesCorpsesStill) {
  EnterWith(kStreetLevel, {"Multi"}, 1);
  GiveDeadEyeSkill(true);
  const Vec3 seat = player->Object().Position();
  Press("Multi");
  // The only charge is spent on this volley, so the notice that none is left appears while the
  // volley begins.
  EXPECT_THAT(Sight::Texts(), Contains("No Multi kill !"));

  const EnemyController& marked = ShootAtEnemy(Part::Head);
  Snapshot("mark");
  // During the volley a shot only marks its man; the blows fall once the marking is over.
  EXPECT_FALSE(marked._isDead);
  EXPECT_EQ(player->MarkNumberText->Text(), "2");
  // Keeps its own references, so the checks after the volley concern the same men, whatever has
  // become of the controller's list.
  std::vector<Ref<EnemyController>> slowed;
  for (const auto& object : player->_deadEyeController->enemy) {
    slowed.push_back(object->Get<EnemyController>());
    EXPECT_FLOAT_EQ(slowed.back()->_CurrentAnimator->speed, 0.1f);
  }

  ASSERT_TRUE(bot.PlayUntil([&] { return marked._isDead; }));
  Snapshot("volley");
  ASSERT_TRUE(hands.WaitUntil([&] { return !player->RedDeadEye; }, 1));
  hands.Wait(0.55f);
  EXPECT_LT(glm::distance(player->Object().Position(), seat), 0.01f);
  EXPECT_TRUE(player->_firstBulletFired);
  EXPECT_GE(player->_headShootStat, 1);
  // Releasing the slowed enemies must not set a dead one walking again; an enemy without an agent
  // passes as well.
  EXPECT_FALSE(marked._pathAgent && marked._pathAgent->Enabled());
  for (const auto& enemy : slowed) {
    EXPECT_EQ(enemy->_CurrentAnimator->speed, 1);
    EXPECT_TRUE(enemy->_stateController->Enabled());
  }
  hands.Wait(1.5f);
  EXPECT_FALSE(player->_deadEyeScreenEffectTemp);
  EXPECT_FALSE(player->_DeadEyeImage->ActiveSelf());
}

// A volley is a multi kill: on Hard, where every blow does half, one mark must still kill.
TEST_F(BattleBoostersTest, OnHardAMarkedEnemyStillDiesInTheVolley) {
  EnterWith(kStreetLevel, {"Multi"}, 1);
  GiveDeadEyeSkill(true);
  Service<Catalog>().Get<SharedAssets>().difficulty->SetDifficulty(3);
  Press("Multi");
  // Marked on the body, so that the kill does not rest on a head shot.
  const EnemyController& marked = ShootAtEnemy(Part::Body);
  const DeadEyeController& volley = *player->_deadEyeController;
  // Runs until the count reaches either end, so it holds whether marks are counted up or down.
  // Each pass waits for the count to change, and a shot that leaves it unchanged fails the test
  // instead of looping for ever.
  while (volley.currentMarkTime > 0 && volley.currentMarkTime < volley.MaxMark) {
    const int marks = volley.currentMarkTime;
    PressFocusButton();  // the other marks go into the ground
    hands.DragBy({0, -500});
    hands.Wait(0.4f);
    hands.Up();
    ASSERT_TRUE(hands.WaitUntil([&] { return volley.currentMarkTime != marks; }, 2));
  }
  ASSERT_TRUE(hands.WaitUntil([&] { return !player->RedDeadEye; }, 3));
  EXPECT_TRUE(marked._isDead);
}

TEST_F(BattleBoostersTest, ToastsAndNoticesKeepOffTheSightsAndOffEachOther) {
  EnterWith(kStreetLevel, {"Multi"}, 1);
  GiveDeadEyeSkill(true);
  Press("Multi");  // the last charge: the volley's count and a toast at once
  PressFocusButton();
  auto& windows = GetInScene<UiWindowManager>();
  const std::vector<std::string> messages = {"No Multi kill !", "LOCKED", "Your Health is full"};
  const Ref failedVideo = GetInScene<MoneyController>().FailRewardedWindow;
  const auto areasShown = [&] {
    // The plate with the volley's count is in the list at every step, which is the extra 1 in the
    // expected size.
    std::vector<Area> areas = {
        player->_deadEyeScreenEffectTemp->FindNamed("Plate")->Get<UiRect>().WorldArea()};
    for (const UiText* text : FindAllInScene<UiText>()) {
      if (std::ranges::count(messages, text->Text()))
        areas.push_back(text->Object().Parent()->Get<UiRect>().WorldArea());
    }
    if (failedVideo->ActiveInHierarchy()) areas.push_back(failedVideo->Get<UiRect>().WorldArea());
    return areas;
  };
  for (int shown = 1; shown <= 4; ++shown) {
    SCOPED_TRACE(shown);
    // The first step adds nothing, as the press above has already raised the first message.
    if (shown == 2) windows.ShowMessage(messages[1]);
    if (shown == 3) failedVideo->SetActive(true);
    if (shown == 4) windows.ShowMessage(messages[2]);
    hands.Wait(0.3f);
    Snapshot("toasts-" + std::to_string(shown));
    const std::vector<Area> areas = areasShown();
    // Gives 2, 3, 3 and 3 areas over the four steps: from the third on, each newcomer pushes out
    // the oldest notice.
    EXPECT_EQ(areas.size(), std::min(shown, 2) + 1) << "the newest and the one before it";
    for (size_t i = 0; i < areas.size(); ++i) {
      // The middle of the canvas is its origin, and every area must stay more than 80 units away
      // from it.
      EXPECT_FALSE(areas[i].Grown(Vec2{80}).Contains(Vec2{0})) << "the sights are clear";
      for (size_t j = i + 1; j < areas.size(); ++j)
        EXPECT_FALSE(areas[i].Overlaps(areas[j])) << i << " and " << j;
    }
  }
  EXPECT_THAT(Sight::Texts(), Contains(messages[2]));
}

TEST_F(BattleBoostersTest, WhateverIsPressedInWhateverOrderTheLevelCanStillBeWon) {
  for (const int level : {2, 3, 4, 5, 12}) {
    SCOPED_TRACE(level);
    EnterWith(level, {"Dynamite", "Multi", "Heal", "Infinite", "Double"}, 4);
    GiveDeadEyeSkill(true);
    Bot monkey{[this] { RunFrames(); }, PlayStyle::Monkey, static_cast<uint64_t>(level)};
    // Presses about for at most 60 turns and stops early at a death or a win; whatever state that
    // leaves, the ordinary bot must still reach a win from it.
    for (int turn = 0; turn < 60 && !player->IsDead && !player->Success; ++turn) monkey.TakeTurn();
    ASSERT_TRUE(bot.PlayUntil([&] { return player->Success; }));
  }
}

}  // namespace
