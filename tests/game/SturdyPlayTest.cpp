// The game holds up under what players and phones do to it: videos that fail, are closed early or are not to
// be had, a window that goes to the back on any screen, and a window that changes shape.
#include "battle/player/PlayerController.h"
#include "levelflow/offers/OfferKeys.h"
#include "loadout/boosters/BoosterData.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/hats/PlayerPreviewButtonCreater.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdService.h"
#include "platform/services/Notifications.h"
#include "platform/services/ServiceLog.h"
#include "platform/ui/UiControl.h"
#include "tests/game/GameTest.h"
#include "tools/bot/Gunman.h"

namespace {

using testing::IsEmpty;

// Unavailable differs from the other three: it scripts no ending, and AskForVideo brings it about
// by switching the ads off.
enum class Ending { Failed, ClosedEarly, Unavailable, Paid };

// The ending's value is the index into kNames, so the names must stay in the order of the
// enumerators, and a new ending needs its name at the same place.
std::string NameOf(Ending ending) {
  constexpr const char* kNames[] = {"failed", "closed early", "unavailable", "paid"};
  return kNames[static_cast<int>(ending)];
}

class SturdyPlayTest : public GameTest {
 protected:
  // Hides the base's LaunchAt to set a careless bot and to tap away each story card that stands in
  // front, so that callers start on the screen behind the cards.
  void LaunchAt(int level, std::string settings = "{}") {
    GameTest::LaunchAt(level, std::move(settings));
    bot.style = PlayStyle::Careless;
    while (Sight::Shown("Story/Card")) Tap("Story/Continue");
  }

  // Lets the bot play until the button can be pressed, then gives the screen one more second. A
  // failed ASSERT here leaves only this function, so the caller runs on with the failure recorded.
  void Reach(std::string_view button) {
    ASSERT_TRUE(bot.PlayUntil([&] { return Sight::Pressable(button) != nullptr; }))
        << button << " never came; on " << Sight::ScreenName();
    hands.Wait(1);
  }

  // Works from the home screen as well as from a fight under way: the battle button is pressed
  // only if it is there. The blow waits for a ready player, and Reach then confirms that the fail
  // screen really came.
  void Die() {
    if (Sight::Pressable("Front/Battle")) Tap("Front/Battle");
    ASSERT_TRUE(bot.PlayUntil([] { return Gunman::ReadyPlayer() != nullptr; }));
    Player()._canShootable = true;
    Player().GetDamageFromEnemy(*Player()._camera, 100000);
    Reach("FailScreen/Restart");
  }

  // Presses the button, and lets the video end in that way.
  void AskForVideo(std::string_view button, Ending ending) {
    AdService& ads = AdService::Get();
    // Availability is set before the tap, with two frames between, so that the screen has had time
    // to take in the change when the button is pressed.
    ads.SetAvailable(ending != Ending::Unavailable);
    if (ending == Ending::Failed) ads.ScriptEnding(VideoEnding::Failed);
    if (ending == Ending::ClosedEarly) ads.ScriptEnding(VideoEnding::ClosedEarly);
    if (ending == Ending::Paid) ads.ScriptEnding(VideoEnding::Paid);
    RunFrames(2);
    Tap(button);
    // Both settings are put back at once, so that the bot's later play and the next ending start
    // with ads to be had and nothing scripted.
    ads.SetAvailable(true);
    ads.ScriptEnding(std::nullopt);
  }

  static PlayerController& Player() { return GetInScene<PlayerController>(); }
};

// A screen that asks for a video: how to get there, the button, and what the video grants.
struct VideoScreen {
  std::string button;
  // Left empty where the name in the video log is not to be checked.
  std::string placement;
  std::function<void()> reach;
  // Read before and after a video. Any difference counts as a grant, so the number itself need not
  // mean an amount.
  std::function<int()> reward;
  bool closedGrants = false;  // some screens grant a video closed before its end as if it had been paid
};

}  // namespace

namespace {

int SavedMoney() { return Preferences::GetInt(SaveKeys::kMoney); }
int SavedHammers() { return Preferences::GetInt(SaveKeys::kHammers); }
int SavedLevel() { return Preferences::GetInt(SaveKeys::kLevelNumber); }

// Inactive hats menus are included in the search, because the count is also taken on screens where
// that menu is not open.
int HatsOwned() {
  const auto& hats = GetInScene<PlayerPreviewButtonCreater>(Inactive::Include)._Datas;
  return static_cast<int>(std::ranges::count_if(hats, [](const auto& hat) { return hat->_purchase; }));
}

// Each row launches the game afresh, reaches its button and tries the endings one after the other
// on that same screen. An ending without a grant must leave the reward as it was and the button
// ready for the next try; the last ending must pay. Afterwards the bot has to win a level from
// wherever that left the game.
TEST_F(SturdyPlayTest, AVideoThatComesToNothingGrantsNothingOnAnyScreenAndPlayGoesOn) {
  const VideoScreen screens[] = {
      {"WinScreen/Multiply", "Win-Multiplier",
       [this] {
         LaunchAt(2);
         Reach("WinScreen/Multiply");
       },
       SavedMoney},
      {"HatPrize/Claim", "Win-ClaimSkin",
       [this] {
         LaunchAt(4);
         Reach("HatPrize/Claim");
       },
       HatsOwned},
      {"FailScreen/Revive", "Revive",
       [this] {
         // This row's reward reads 0 while FailLevel is set and 1 once it is not, so a revive
         // shows as a step from 0 to 1.
         LaunchAt(2);
         Die();
       },
       [] { return GetInScene<PlayerController>().FailLevel ? 0 : 1; }},
      {"FailScreen/Skip", "Fail-SkipLevel",
       [this] {
         LaunchAt(3);
         Die();
       },
       SavedLevel},
      {"GunOffer/Claim", "FreeGunOfferRW",
       [this] {
         LaunchAt(12);
         Reach("GunOffer/Claim");
       },
       [] { return Preferences::GetInt(OfferKeys::kFreeGunsClaimed); }},
      {"PackOffer/Claim", "FreeUpgradePackOfferRW",
       [this] {
         // The offer's setting goes into the preferences before the launch, after the loop has
         // emptied them.
         Preferences::SetInt(OfferKeys::kOrdinaryOffer, 1);
         LaunchAt(8);
         Reach("PackOffer/Claim");
       },
       SavedMoney},
      {"BoosterWindow/OneMore", "",
       [this] {
         LaunchAt(2, R"({"I_ENABLE_POWERUPS_LEVEL": 2, "I_BOOSTER_DEFAULT_VALUE": 2})");
         Tap("Front/Battle");
         hands.Wait(1.5f);
       },
       [] { return GetInScene<PlayerController>()._SelectedBoosterDatas.front()->_BoosterValue; }},
      {"PickLevel/Accept", "PickLevel",
       [this] {
         // Accepting shows as a change of scene here: the reward is the index of the active scene,
         // not anything saved.
         LaunchAt(2, R"({"I_LEVEL_PICK_START": 2, "I_PICK_LEVEL_CHOICE": 2})");
         Tap("Front/Battle");
       },
       [] { return Service<Scenes>().ActiveIndex(); }, /*closedGrants=*/true},
      {"GunsPage/Upgrade", "Weapon-Upgrade",
       [this] {
         LaunchAt(10);
         Tap("GunsTab");
       },
       [] { return GetInScene<PlayerController>()._damage; },
       /*closedGrants=*/true},
      {"CharacterDetail/Upgrade", "Character-Upgrade",
       [this] {
         LaunchAt(6);
         Tap("CharactersTab");
         Tap("CharacterList/Drifter");
       },
       [] { return GetInScene<CharacterManager>().Character(0)._health; }, /*closedGrants=*/true},
      {"StarOffer/Claim", "GetBonus-NoStarInShopOffer-Star", [this] { LaunchAt(14); },
       [] { return Preferences::GetInt(SaveKeys::kStars); }},
      {"Gift-hammer/Claim", "GetBonus-DailyBonusShopHammer-Hammer",
       [this] {
         LaunchAt(8);
         Tap("ShopTab");
       },
       SavedHammers},
  };
  for (const VideoScreen& screen : screens) {
    SCOPED_TRACE(screen.button);
    // Without this, the money, levels and offers of the row before would carry over into the next
    // launch.
    Preferences::DeleteAll();
    screen.reach();
    Snapshot("video-" + screen.placement);
    // Read once for all endings, not before each: those that grant nothing must leave it
    // unchanged, so a late grant from an earlier video still shows as a difference.
    const int before = screen.reward();
    // The ending that grants has to come last, since a grant may take the button away. With
    // closedGrants that is ClosedEarly and Paid is left out; otherwise Paid is added at the end.
    std::vector<Ending> endings{Ending::Failed, Ending::Unavailable, Ending::ClosedEarly};
    if (!screen.closedGrants) endings.push_back(Ending::Paid);
    for (const Ending ending : endings) {
      // Cleared for each ending, because the check below expects exactly one video in the log.
      ServiceLog::Clear();
      ASSERT_TRUE(Sight::Pressable(screen.button))
          << "before a video " << NameOf(ending) << " on " << Sight::ScreenName();
      AskForVideo(screen.button, ending);
      // Closing early grants on GunsPage/Upgrade but not on WinScreen/Multiply. The result also
      // sets the patience below: up to 6 seconds for a grant to arrive, or 1.5 seconds in which
      // nothing may change.
      const bool grants = ending == Ending::Paid || (ending == Ending::ClosedEarly && screen.closedGrants);
      // A grant may wait for its icons to land; a notice goes by meanwhile.
      EXPECT_EQ(hands.WaitUntil([&] { return screen.reward() != before; }, grants ? 6 : 1.5f), grants)
          << NameOf(ending);
      if (ending != Ending::Unavailable && !screen.placement.empty()) {
        EXPECT_THAT(ServiceLog::Names("video"), testing::ElementsAre(screen.placement)) << NameOf(ending);
      }
      if (grants) break;
    }
    if (Sight::Pressable("Tabs/BattleTab") && !Sight::Shown("Front"))
      Tap("Tabs/BattleTab");  // from a shop, a player goes back to the battle tab
    // Counted from here, so only a level won after the videos proves that the screen was no dead
    // end.
    const int wins = bot.Wins();
    EXPECT_TRUE(bot.PlayUntil([&] { return bot.Wins() > wins; })) << "stuck on " << Sight::ScreenName();
  }
}

}  // namespace

namespace {

// As the window does when another comes in front of it: the fingers on the screen are lost with the focus.
void LoseFocus(Runtime& runtime) {
  // The fingers go first, so none is down any more when the runtime is told that the focus is
  // lost.
  Service<Input>().ReleaseEverything();
  runtime.SetFocus(false);
}

// On each screen a finger is put on a button and held while the focus goes away and comes back.
// The scene, the button and the shot count must be as before, the reminders must exist only in
// between, and the bot must still be able to win.
TEST_F(SturdyPlayTest, TheFocusLostAndRegainedOnAnyScreenLeavesTheGamePlayableAndRemindersOnlyWhileAway) {
  const struct {
    std::string screen;
    std::function<void()> reach;
    std::string fingerOn;  // a button that the lost finger was on, and that it must not press
  } screens[] = {
      {"home", [this] { LaunchAt(2); }, "Front/Battle"},
      {"window",
       [this] {
         LaunchAt(2, R"({"I_ENABLE_POWERUPS_LEVEL": 2, "I_BOOSTER_DEFAULT_VALUE": 2})");
         Tap("Front/Battle");
       },
       "BoosterWindow/Go"},
      {"fight",
       [this] {
         LaunchAt(2);
         Tap("Front/Battle");
         ASSERT_TRUE(bot.PlayUntil([] { return Gunman::ReadyPlayer() != nullptr; }));
       },
       "Focus"},
      {"win",
       [this] {
         LaunchAt(2);
         Reach("WinScreen/NoThanks");
       },
       "WinScreen/NoThanks"},
      {"fail",
       [this] {
         LaunchAt(2);
         Die();
       },
       "FailScreen/Restart"},
      {"ad card",
       [this] {
         LaunchAt(2);
         Reach("WinScreen/Multiply");
         Tap("WinScreen/Multiply");
         // Makes sure that the ad is still running, so that the focus is lost in the middle of it.
         ASSERT_TRUE(AdService::Get().AdOnCard());
       },
       "AdCard/Close"},
  };
  for (const auto& [screen, reach, fingerOn] : screens) {
    SCOPED_TRACE(screen);
    Preferences::DeleteAll();
    reach();
    Snapshot("focus-" + screen);
    const UiControl* button = Sight::Pressable(fingerOn);
    ASSERT_TRUE(button);
    // The shot count and the scene are noted before the finger goes down, so that whatever the
    // finger sets off shows in the comparison.
    const int shots = GetInScene<PlayerController>()._totalShot;
    const Ref<SceneObject> scene = FindTagged("LevelPrefab");
    hands.Down(*Sight::PointOf(*button));
    hands.Wait(0.2f);

    LoseFocus(*runtime);
    hands.Wait(1);  // less than an ad lasts
    EXPECT_EQ(Notifications::Scheduled().size(), 9) << "reminders while away";
    runtime->SetFocus(true);
    hands.Wait(0.5f);
    EXPECT_THAT(Notifications::Scheduled(), IsEmpty()) << "reminders once back";

    EXPECT_TRUE(scene) << "the lost finger left the scene";
    EXPECT_TRUE(Sight::Shown(fingerOn)) << "the lost finger pressed " << fingerOn;
    // The shots are compared only if the scene is still there; after a change of scene the count
    // would come from another player.
    if (scene) {
      EXPECT_EQ(GetInScene<PlayerController>()._totalShot, shots) << "the lost finger fired";
    }
    if (AdService::Get().AdOnCard()) {
      EXPECT_TRUE(hands.WaitUntil([] { return !AdService::Get().AdOnCard(); }, AdService::kAdSeconds + 1))
          << "the ad plays on to its end";
    }
    const int wins = bot.Wins();
    EXPECT_TRUE(bot.PlayUntil([&] { return bot.Wins() > wins; })) << "stuck on " << Sight::ScreenName();
  }
}

}  // namespace

namespace {

TEST_F(SturdyPlayTest, AtEveryShapeOfTheWindowTheInterfaceFitsAndALevelIsWonByTouch) {
  // Phones upright and on their side, a tablet, a desktop window, and one far too small.
  const glm::ivec2 shapes[] = {{1080, 2400}, {1536, 2048}, {960, 432}, {1600, 900}, {180, 320}, {432, 960}};
  // One launch serves all shapes, so each new size meets a running game and not a fresh start.
  LaunchAt(8);
  for (const glm::ivec2& shape : shapes) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
    SetScreenSize(shape.x, shape.y);
    hands.Wait(0.5f);
    Snapshot(fmt::format("shape-{}x{}", shape.x, shape.y));
    for (const char* tab : {"ShopTab", "CharactersTab", "BattleTab", "GunsTab", "HousesTab"})
      EXPECT_TRUE(Sight::Pressable(std::string{"Tabs/"} + tab)) << tab;
    EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());
    for (const UiControl* control : Sight::Pressables()) {
      // The edges count as inside: at 180x320 a point at x = 180 passes and one at 181 fails.
      const Vec2 point = *Sight::PointOf(*control);
      EXPECT_TRUE(point.x >= 0 && point.y >= 0 && point.x <= shape.x && point.y <= shape.y)
          << control->Object().name << " is off the screen";
    }
    const int wins = bot.Wins();
    EXPECT_TRUE(bot.PlayUntil([&] { return bot.Wins() > wins; })) << "stuck on " << Sight::ScreenName();
    // Back to the home screen before the next shape, since the tabs are looked for right after the
    // window changes.
    EXPECT_TRUE(bot.PlayUntil([] { return Sight::Pressable("Front/Battle") != nullptr; }));
  }
}

}  // namespace
