/*
 * Tests buying and granting levels, applying level values, and gaining experience. Levels and
 * money live in shared int assets, which the components read and change, while Preferences keeps
 * what has to last. The helpers build a configured component, record its events in the journal and
 * run a frame, so a test starts with levels loaded and texts written.
 */
#include "platform/storage/Preferences.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "tests/support/RuntimeTest.h"
#include "toolkit/health/Damage.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/upgrades/KRV_LevelSystem.h"
#include "toolkit/upgrades/KRV_LevelUpManager.h"

namespace {

using testing::ElementsAre;

class UpgradesTest : public RuntimeTest {
 protected:
  // Each text gets a panel of its own; tests that need an image add it to the same object.
  UiText& MakeText() { return AddRect(CreateObject("Panel"), "Text").Object().Add<UiText>(); }

  // "Life" costs 12.5 and then 20; "Aim" has nothing wired.
  KRV_LevelSystem& MakeLevels() {
    auto& prices = CreateAsset<KRVFloatListVariables>("Prices", std::vector{12.5f, 20.f});
    auto& levels = Make<KRV_LevelSystem>([&](KRV_LevelSystem& system) {
      for (KRVIntVariables* level : {&life, &aim}) {
        LevelSystemManagerClass& entry = system._LevelSystemManager.emplace_back();
        // The asset's name serves as the entry's name, and it is also the key under which the
        // level is saved.
        entry.LevelName = level->name;
        entry.Level = level;
        entry.Money = money;
        entry.Price = prices;
        entry.MaxLevel = 1;
      }
    });
    // Only the "Life" entry gets texts and recorded events, so the journal says nothing about
    // "Aim". The texts are set before the frame runs so that it fills them in.
    LevelSystemManagerClass& entry = levels._LevelSystemManager.front();
    entry.LevelPrice = MakeText();
    entry.CurrentLevelText = MakeText();
    RunFrames();
    Record(entry.LevelValueUpdateEvent, "raised");
    Record(entry.NoMoney, "short");
    Record(entry.HasMoney, "enough");
    Record(entry.ReachMaxSize, "top");
    return levels;
  }

  // Each IncreaseMore adds 100 to the value, against thresholds of 0, 100 and 250. The manager is
  // its own price source, so the price follows its current value. The configure callback runs last
  // and can override these defaults.
  KRV_LevelUpManager& MakeExperience(const std::function<void(KRV_LevelUpManager&)>& configure) {
    auto& manager = Make<KRV_LevelUpManager>([&](KRV_LevelUpManager& made) {
      made.LevelUpSystem = {0, 100, 250};
      made.IncreaseNumber = 100;
      made._PriceOfValue = made;
      Record(made.SuccessForNextLevel, "level");
      Record(made.NoEnoughMoney, "short");
      Record(made.NoEnoughMoneyInStart, "short at start");
      Record(made.HaveEnoughMoney, "enough");
      configure(made);
    });
    RunFrames();
    return manager;
  }

  // The assets start at 0, so a test that sets nothing has no money and levels of 0.
  KRVIntVariables& money = CreateAsset<KRVIntVariables>("Money");
  KRVIntVariables& life = CreateAsset<KRVIntVariables>("Life");
  KRVIntVariables& aim = CreateAsset<KRVIntVariables>("Aim");
};

TEST_F(UpgradesTest, LevelsAreBoughtAtTheTruncatedPriceUpToOnePastTheMaximum) {
  KRV_LevelSystem& levels = MakeLevels();
  const LevelSystemManagerClass& entry = levels._LevelSystemManager.front();
  EXPECT_EQ(entry.LevelPrice->Text(), "12.5");
  // The text counts from 1, so a stored level of 0 reads "1".
  EXPECT_EQ(entry.CurrentLevelText->Text(), "1");
  // The full price decides and the truncated one is paid: 12 is below 12.5, while 13 is enough and
  // leaves 13 - 12 = 1. That 1 is then short of the next price of 20, which gives the second
  // "short". Exactly 20 is enough and leaves 0. At level 2, one past MaxLevel, 99 buys nothing and
  // reports the top.
  for (const auto& [before, after] : {std::pair{12, 12}, {13, 1}, {20, 0}, {99, 99}}) {
    money.Value = before;
    EXPECT_EQ(levels.IsEnoughMoney("Life"), before != after);
    levels.IncreaseLevel("Life");
    EXPECT_EQ(money.Value, after);
  }
  EXPECT_THAT(journal, ElementsAre("short", "raised", "short", "raised", "top"));
  EXPECT_EQ(Preferences::GetInt("Life"), 2);
  EXPECT_EQ(entry.LevelPrice->Text(), "20");
}

TEST_F(UpgradesTest, AGrantIsFreeChecksNoMoneyAndSavesEveryEntry) {
  Preferences::SetInt("Life", 1);
  KRV_LevelSystem& levels = MakeLevels();
  // Aim is changed directly and never granted, so finding its 1 in Preferences shows that granting
  // "Life" saves the other entries too.
  aim.Value = 1;
  // The unknown name is ignored. Life goes from its saved 1 to 2, and the second grant only
  // reports the top. Money is 0 throughout, yet no "short" appears.
  for (const char* name : {"Unknown", "Life", "Life"}) levels.IncreaseLevelWithRewarded(name);
  EXPECT_THAT(journal, ElementsAre("raised", "top"));
  EXPECT_EQ(life.Value, 2);
  EXPECT_EQ(Preferences::GetInt("Aim"), 1);
}

TEST_F(UpgradesTest, OnlyEnabledLevelSystemsHearTheClassWideCheck) {
  KRV_LevelSystem& levels = MakeLevels();
  money.Value = 13;
  // The call is made on the class, not on an object, and reaches the systems that are enabled.
  // With 13 against 12.5 the first call reports "enough"; after disabling, the second adds
  // nothing.
  KRV_LevelSystem::OnClicked();
  levels.SetEnabled(false);
  KRV_LevelSystem::OnClicked();
  EXPECT_THAT(journal, ElementsAre("enough"));
}

TEST_F(UpgradesTest, TheSetterPassesOverALevelBeyondItsList) {
  life.Value = 1;
  aim.Value = 2;
  auto& list = CreateAsset<KRVFloatListVariables>("Values", std::vector{3.f, 4.f});
  std::vector<float> values;
  Make<KRV_LevelSystemSetter>([&](KRV_LevelSystemSetter& setter) {
    // Aim's level 2 lies past the two values and is skipped. It stands first to show that the
    // entries after it are still handled: Life at level 1 yields 4.
    setter._LevelSystemSetter = {{aim, list, {}}, {life, list, {}}};
    for (auto& entry : setter._LevelSystemSetter) {
      entry.UpdateValueEvent.Add(*this, [&](float value) { values.push_back(value); });
    }
  });
  RunFrames();
  EXPECT_THAT(values, ElementsAre(4));
}

TEST_F(UpgradesTest, ExperienceRaisesTheLevelReachesItsTargetsAndIsSaved) {
  auto& weapon = CreateAsset<KRV_Weapon>("Gun");
  auto& health = Make<KRV_Health>();
  auto& bar = MakeText().Object().Add<UiImage>();
  // Shared by both managers, so that the second loads what the first saved under the same name.
  const auto saved = [](KRV_LevelUpManager& made) {
    made._SaveCurrentXP = true;
    made.CurrentSaveName = "XP";
  };
  KRV_LevelUpManager& manager = MakeExperience(saved);
  manager.Weapon = {weapon};
  manager._health = health;
  manager.Bar = bar;
  manager.IncreaseMore();
  manager.IncreaseMore();
  // At 200 the level runs from 100 to 250, so the bar shows (200 - 100) / 150 = 2/3.
  EXPECT_NEAR(bar.FillAmount(), 2.f / 3, 1e-5f);
  manager.IncreaseMore();
  // Only passing 100 raised the level. 300 lies beyond the last threshold, so the level stays at
  // 1, while the weapon and the health receive the full value of 300.
  EXPECT_THAT(journal, ElementsAre("level"));
  EXPECT_EQ(manager.CurrentLevel, 1);
  EXPECT_EQ(weapon.Attack, 300);
  EXPECT_EQ(health.HealthAi(), 300);

  // 300 - 150 leaves 150, which the new manager must read back from the saved value.
  manager.RemoveXP(150);
  EXPECT_EQ(MakeExperience(saved)._CurrentValue, 150);
}

// A level that begins where it ends has nothing to fill: its bar is full once the value is there.
TEST_F(UpgradesTest, ALevelWithoutWidthShowsAFullBar) {
  auto& bar = MakeText().Object().Add<UiImage>();
  // Starting half full shows that the manager itself sets the bar to 1.
  bar.SetFillAmount(0.5f);
  KRV_LevelUpManager& manager = MakeExperience([&](KRV_LevelUpManager& made) {
    made.LevelUpSystem = {0, 0};
    made.Bar = bar;
  });
  EXPECT_EQ(manager.CurrentLevel, 0);
  EXPECT_EQ(manager._CurrentValue, 0);
  EXPECT_EQ(bar.FillAmount(), 1);
  manager.IncreaseMore();
  EXPECT_EQ(bar.FillAmount(), 1);
}

TEST_F(UpgradesTest, TheMoneyIsTestedButNeverTakenAndRecheckedAfterAMoment) {
  KRV_LevelUpManager& manager = MakeExperience([&](KRV_LevelUpManager& made) { made.Money = money; });
  manager.IncreaseMore();  // the money equals the price of 0
  EXPECT_THAT(journal, ElementsAre("level"));
  // Gives the delayed recheck time to run. The price is now 100 and the money still 0, which
  // yields the first "short"; the next increase is refused with the second.
  RunSeconds(0.6f);
  manager.IncreaseMore();
  // 101 covers the price of 100, so the value rises to 200 and the money stays untouched.
  money.Value = 101;
  manager.IncreaseMore();
  EXPECT_THAT(journal, ElementsAre("level", "short", "short", "enough"));
  EXPECT_EQ(manager._CurrentValue, 200);
  EXPECT_EQ(money.Value, 101);
}

}  // namespace
