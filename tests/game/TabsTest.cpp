// The tab row, the shop's gifts with their cooldowns, and the notifications.
#include "levelflow/timers/NotificationHandler.h"
#include "levelflow/timers/TimerDay.h"
#include "platform/services/Device.h"
#include "platform/services/Notifications.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/WallClock.h"
#include "tests/game/GameTest.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using TabsTest = GameTest;

TEST_F(TabsTest, ALockedTabNamesItsLevelAndOpensNothing) {
  remoteSettings = R"({"I_GUN_MENU_UNLOCK_LEVEL": 4, "S_META_HOUSE_UNLOCK_LEVEL": ""})";
  SaveAtLevel(3);
  Launch();
  Tap("GunsTab");
  Snapshot("tabs-locked");
  EXPECT_THAT(Sight::Texts(), testing::IsSupersetOf({"LVL 4", "Reach Lvl 4"}));
  EXPECT_FALSE(Sight::Shown("GunsPage"));
  // Gives the badge time to appear before its absence is checked;
  // TheShopsBadgeShowsWhileAnyGiftIsReady waits as long.
  RunSeconds(3);
  EXPECT_FALSE(Sight::Shown("ShopTab/alert")) << "the shop is still locked";
}

TEST_F(TabsTest, OneMenuIsOpenAtATimeAndReportsHowLong) {
  SaveAtLevel(8);
  Launch();
  // The launch writes to the log too, and the list below must match exactly.
  ServiceLog::Clear();
  Tap("ShopTab");
  RunSeconds(6);
  Tap("GunsTab");
  EXPECT_FALSE(Sight::Shown("ShopPage"));
  EXPECT_FALSE(Sight::Shown("Front"));
  // A second tap on the open tab closes its menu and opens it again, hence the last two entries.
  Tap("GunsTab");
  EXPECT_THAT(ServiceLog::Names("design"),
              ElementsAre("MenuOpened:Shop", "MenuClosed:Shop:7", "MenuOpened:Guns", "MenuClosed:Guns:1",
                          "MenuOpened:Guns"));
}

TEST_F(TabsTest, TheHousesTutorialComesOnceOnTheLevelThatOpensThem) {
  SaveAtLevel(13);
  Launch();
  Tap("Story/Continue");  // the chapter's story comes first
  Tap("Story/Continue");
  ASSERT_TRUE(Sight::Pressable("TabTutorial"));
  // The two positions must lie less than 30 apart, so the hint really points at the houses tab.
  EXPECT_LT(glm::distance(Sight::Shown("TabTutorial")->Position(),
                          Sight::Shown("HousesTab/tab-houses")->Position()),
            30);
  EXPECT_FALSE(Sight::Pressable("Front/Battle"));
  Snapshot("tutorial-houses");
  Tap("TabTutorial");
  EXPECT_TRUE(Sight::Shown("HousesPage"));
  Snapshot("tutorial-houses-done");
  while (Sight::Pressable("TabTutorial")) Tap("TabTutorial");  // and on into the first house

  // Launched again on the same save, to show that the game remembers the finished tutorial.
  Launch();
  EXPECT_FALSE(Sight::Shown("TabTutorial"));
  EXPECT_TRUE(Sight::Pressable("Front/Battle"));
}

TEST_F(TabsTest, AGiftPaysThreeTimesAndThenCoolsDownAlsoWhileTheGameIsClosed) {
  SaveAtLevel(8);
  // A time that cannot be read must not lock the gift: the claims below have to work in spite of
  // it.
  Preferences::SetString("DailyBonusShopMoney", "damaged");
  Launch();
  Tap("ShopTab");
  Snapshot("shop");
  for (int i = 0; i < 3; ++i) Tap("Gift-money/Claim");
  RunSeconds(2);
  Snapshot("shop-cooldown");
  // Each claim pays 100 less than the one before, 600 in all.
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kMoney), 300 + 200 + 100);
  EXPECT_THAT(Sight::Texts(), Contains("00:59:57"));
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());
  ASSERT_EQ(Notifications::Scheduled().size(), 1);
  EXPECT_EQ(Notifications::Scheduled()[0].channelId, "Channel_03");
  // The cooldown is one hour, 3600 seconds, of which the taps and the two seconds of waiting have
  // used about 2.5.
  EXPECT_NEAR(ToSeconds(Notifications::Scheduled()[0].deliveryTime - WallClock::Now()), 3597.5, 1);

  // The clock moves on before the new launch, so the half hour counts as time with the game
  // closed: about 3597 - 1800 = 1797 seconds are left, shown as 00:29 and some seconds.
  WallClock::Advance(30min);
  Launch();
  Tap("ShopTab");
  EXPECT_FALSE(Sight::Pressable("Gift-money/Claim"));
  EXPECT_THAT(Sight::Texts(), Contains(StartsWith("00:29:")));
  // This time the game stays open, so the gift must become ready without a launch.
  WallClock::Advance(30min);
  Tap("Gift-money/Claim");
}

TEST_F(TabsTest, TheShopsBadgeShowsWhileAnyGiftIsReady) {
  SaveAtLevel(8);
  // The money gift is due in one hour and the others in twenty. After the clock moves on by an
  // hour only one gift is ready, which must be enough for the badge.
  Preferences::SetString("DailyBonusShopMoney", (WallClock::Now() + 1h).PackedUtc());
  for (const char* key : {"DailyBonusShopHammerTimer", "DailyBonusShopKeyTimer"}) {
    Preferences::SetString(key, (WallClock::Now() + 20h).PackedUtc());
  }
  Launch();
  RunSeconds(3);
  EXPECT_FALSE(Sight::Shown("ShopTab/alert"));
  WallClock::Advance(1h);
  RunSeconds(5);
  EXPECT_TRUE(Sight::Shown("ShopTab/alert"));
  Tap("ShopTab");
  Tap("Gift-money/Claim");
}

// One day and 23:59:59.999 are left: the day is added to the hours as 24 + 23 = 47, and the
// fraction of a second is dropped.
TEST(TimerDayTest, TheHoursLeftIncludeTheDays) { EXPECT_EQ(TimerDay::FormatTimeLeft(48h - 1ms), "47:59:59"); }

using NotificationHandlerTest = RuntimeTest;

// Android asks for permission to notify from API level 33 on, so at 32 the denial makes no
// difference and at 33 it leaves no reminders.
TEST_F(NotificationHandlerTest, RemindersAreScheduledOutOfFocusOnlyWithPermission) {
  const struct {
    int apiLevel;
    PermissionAnswer answer;
    size_t reminders;
  } cases[] = {{32, PermissionAnswer::Denied, 9},
               {33, PermissionAnswer::Granted, 9},
               {33, PermissionAnswer::Denied, 0},
               {33, PermissionAnswer::DeniedForGood, 0}};
  for (const auto& [apiLevel, answer, reminders] : cases) {
    Relaunch();
    Device::Get().apiLevel = apiLevel;
    Device::Get().permissionAnswer = answer;
    Make<NotificationHandler>();
    Make<NotificationHandler>();  // a later copy must not double them
    RunFrames(2);

    runtime->SetFocus(false);
    const auto& scheduled = Notifications::Scheduled();
    // An ASSERT, because front() and back() below must not be called on an empty list.
    ASSERT_EQ(scheduled.size(), reminders);
    if (reminders > 0) {
      EXPECT_EQ(scheduled.front().deliveryTime, WallClock::Now() + 24h);
      EXPECT_EQ(scheduled.back().deliveryTime, WallClock::Now() + 30 * 24h);
    }
    runtime->SetFocus(true);
    EXPECT_THAT(Notifications::Scheduled(), IsEmpty());
  }
}

}  // namespace
