/*
 * Starts the game on damaged saves, full disks and unusable remote settings, and checks that it
 * reports the trouble and can still be played. The bad data is prepared through the preference
 * store, a temporary folder or the settings text; logLines then shows what the game complained of,
 * and WinALevel proves that play goes on. Where a test looks for log lines in several cases, it
 * clears them before each launch, so that a line from the case before cannot satisfy the check.
 * The purchase test works differently: it keeps a copy of the whole store at each commit and
 * compares neighbouring copies.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <limits>

#include "content/Catalog.h"
#include "content/Game.h"
#include "content/scenes/BuildOrder.h"
#include "content/tables/Currencies.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/services/RemoteSettings.h"
#include "platform/storage/AssetFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/game/WardrobeTest.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using Value = PreferenceStore::Value;
using Values = PreferenceStore::Values;

// The purchase test reads these with at(), which throws for a missing key, so each of them must be
// present in the saves it compares.
constexpr const char* kCurrencyKeys[] = {SaveKeys::kMoney, SaveKeys::kStars, SaveKeys::kHammers,
                                         SaveKeys::kKeys};

// For as long as it lives, no file of this process may grow: as on a full disk.
class FullDisk {
 public:
  // By default SIGXFSZ ends the process when a write goes past the limit. Ignored, it lets the
  // write fail with an error that the game can handle. The handler that was there before is kept
  // for the destructor.
  FullDisk() : _usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_roomy);
    // Only the soft limit drops to one byte. The hard limit stays as it was, because a process
    // without privileges could not raise it again.
    const rlimit full{1, _roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  // A copy would restore the limit when it died, while the first object still meant the disk to be
  // full.
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    // The limit is lifted before the signal gets its old handler back, so a write in between
    // cannot end the process.
    setrlimit(RLIMIT_FSIZE, &_roomy);
    std::signal(SIGXFSZ, _usualHandler);
  }

 private:
  rlimit _roomy{};
  sighandler_t _usualHandler;
};

class SturdySave : public WardrobeTest {
 protected:
  // Plays on until one more level is won, and checks that nothing has fallen below zero.
  void WinALevel() {
    // Wins are compared with the count at the start, so the function can be called several times
    // in one test.
    const int wins = bot.Wins();
    ASSERT_TRUE(bot.PlayUntil([&] { return bot.Wins() > wins; })) << Sight::ScreenName();
    const auto& held = Service<Catalog>().Get<Currencies>();
    for (const auto& currency : {held.money, held.stars, held.hammers, held.keys})
      EXPECT_GE(currency->Value, 0) << currency->name;
  }

  // The save as each commit left it, from now on.
  void RecordCommits() {
    // Copies the whole store in the commit phase of every frame, so that neighbours in commits are
    // one frame apart.
    RunEveryFrame(Phase::Commit, *this, [this] { commits.push_back(Preferences::Store()->All()); });
  }

  std::vector<Values> commits;
};

// Each value of a played save is replaced, and the game must load, say what it ignored and play on.
TEST_F(SturdySave, AHostileSaveLoadsWithALogLineAndPlaysOn) {
  // Two wins first, so that the values to be damaged are ones the game itself has written.
  Launch();
  WinALevel();
  WinALevel();
  const Values played = Preferences::Store()->All();

  struct Damage {
    const char* name;
    std::function<Value(const Value&)> change;
  };
  // Makes a change that replaces integers by one value and reals by another and leaves texts
  // alone. For example, 1 << 40 is 1099511627776, which no 32-bit integer can hold.
  const auto numbers = [](Value whole, Value real) {
    return [=](const Value& value) -> Value {
      if (std::holds_alternative<std::int64_t>(value)) return whole;
      if (std::holds_alternative<double>(value)) return real;
      return value;
    };
  };
  const Damage damages[] = {
      {"texts for numbers",
       [](const Value& value) -> Value {
         return std::holds_alternative<std::string>(value) ? value : Value{std::string("plenty")};
       }},
      {"numbers for texts",
       [](const Value& value) -> Value {
         return std::holds_alternative<std::string>(value) ? Value{std::int64_t{12345}} : value;
       }},
      {"far out of range", numbers(std::int64_t{1} << 40, 1e300)},
      {"below zero", numbers(std::int64_t{-1000000}, -1e6)},
  };
  for (const auto& [name, change] : damages) {
    SCOPED_TRACE(name);
    // The store is emptied and filled again from the played save, so each kind of damage starts
    // from the same values and not from the last damaged ones.
    Preferences::DeleteAll();
    for (const auto& [key, value] : played) Preferences::Store()->Set(key, change(value));
    logLines.clear();
    Launch();
    EXPECT_THAT(logLines, Contains(HasSubstr("The saved value of"))) << name;
    WinALevel();
    // A failed ASSERT in WinALevel leaves only that function, so the test has to stop here by
    // itself.
    if (HasFailure()) return;
  }
}

// The price is paid in the very commit that makes a thing owned, and nothing of it later, so that a kill can
// leave a purchase whole or not made, never half.
TEST_F(SturdySave, APurchaseIsCommittedWholeInOneFrame) {
  struct Purchase {
    std::string_view owned;  // the start of the key that turns to 1
    int level, money, stars;
    std::function<void()> buy;
  };
  const Purchase purchases[] = {
      {"Revolver Unlock", 10, 290, 7,
       [this] {
         Tap("GunsTab");
         Tap("Revolver/Buy");
         Tap("Revolver/Confirm");
       }},
      {"Purchase_Hat", 6, 0, 20,
       [this] {
         OpenCharacter("Drifter");
         Tap("CharacterDetail/Hats");
         Tap("Bowler/Buy");
         Tap("Bowler/Confirm");
       }},
      {"CowgirlUnlocked", 6, 0, 80,
       [this] {
         OpenCharacter("Cowgirl");
         Tap("CharacterDetail/Buy");
         Tap("CharacterDetail/Buy");
         RunSeconds(4);
       }},
  };
  for (const Purchase& purchase : purchases) {
    SCOPED_TRACE(purchase.owned);
    LaunchWith(purchase.level, purchase.money, purchase.stars);
    // The save before the purchase becomes the first entry. It is the baseline for owned, and it
    // gives the commit that makes the purchase a predecessor.
    commits = {Preferences::Store()->All()};
    RecordCommits();
    purchase.buy();
    RunSeconds(2);

    const Value yes{std::int64_t{1}};
    // True once a key with the right start holds the integer 1 and did not hold it in the first
    // entry. Things owned from the beginning therefore do not count as bought.
    const auto owned = [&](const Values& save) {
      return std::ranges::any_of(save, [&](const auto& entry) {
        const auto& [key, value] = entry;
        const auto before = commits.front().find(key);
        return key.starts_with(purchase.owned) && value == yes &&
               (before == commits.front().end() || before->second != yes);
      });
    };
    const auto bought = std::ranges::find_if(commits, owned);
    ASSERT_NE(bought, commits.end());
    // Needed before bought - 1 is used below, which would otherwise point in front of the list.
    ASSERT_NE(bought, commits.begin());
    const auto spent = [&](const Values& earlier, const Values& later) {
      return std::ranges::count_if(kCurrencyKeys,
                                   [&](const char* key) { return later.at(key) != earlier.at(key); });
    };
    // Exactly one currency differs from the commit just before, and none changes afterwards. Had
    // the price gone a frame earlier, the first count would be 0; a frame later, the second would
    // be 1.
    EXPECT_EQ(spent(*(bought - 1), *bought), 1);
    EXPECT_EQ(spent(*bought, commits.back()), 0);
  }
}

TEST_F(SturdySave, AFolderThatFillsUpDuringPlayIsReportedAndPlayGoesOn) {
  const TempFolder folder;
  // The store has to be one on disk here, since the limit on file size touches only real files.
  Preferences::UseStore(std::make_shared<PreferenceStore>(folder.Path()));
  Launch();
  bot.style = PlayStyle::Careless;
  const int wins = bot.Wins();
  {
    // The limit holds for the whole process, so each block is kept to the steps that need it;
    // anything else written to a file meanwhile would fail too.
    const FullDisk full;
    // Play stops at the message or at a win, whichever comes first. The next check then fails if a
    // level could be won before the player was told.
    EXPECT_TRUE(bot.PlayUntil([&] { return Sight::Shown("SaveTrouble") || bot.Wins() > wins; }));
    ASSERT_TRUE(Sight::Shown("SaveTrouble")) << "not told at once, but on " << Sight::ScreenName();
  }
  EXPECT_THAT(logLines, Contains(HasSubstr("The save cannot be written")));
  const float shownAt = Time::Now();
  hands.Wait(2);
  EXPECT_EQ(Time::Now(), shownAt) << "the fight waits while the player reads";
  Snapshot("save-cannot-write");
  {
    // The disk is full again while the message is closed, so this win happens with the trouble
    // still there.
    const FullDisk full;
    Tap("SaveTrouble/Close");
    WinALevel();
  }

  // Once there is room again, what could not be written goes with the next change.
  const int level = Preferences::GetInt(SaveKeys::kLevelNumber);
  WinALevel();
  Launch();
  // The level was read after the win on the full disk and already counts it, so the new launch may
  // add only the last win.
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), level + 1);
}

TEST_F(SturdySave, AnUnreadableSaveIsKeptAsideAndThePlayerIsToldOnce) {
  const TempFolder folder;
  // Begins with the words that an SQLite file begins with, but filler follows, so there is a file
  // to open and no usable database in it.
  const std::string damaged = "SQLite format 3" + std::string(4000, '\x5A');
  folder.Write("preferences.db", damaged);
  Preferences::UseStore(std::make_shared<PreferenceStore>(folder.Path()));
  Launch();
  EXPECT_TRUE(Sight::Shown("SaveTrouble"));
  EXPECT_THAT(Sight::Texts(), Contains(HasSubstr("could not be read")));
  EXPECT_THAT(logLines, Contains(HasSubstr("preferences.db.unreadable")));
  Snapshot("save-set-aside");
  Tap("SaveTrouble/Close");
  WinALevel();
  EXPECT_EQ(ReadFile(folder / "preferences.db.unreadable"), damaged);

  // The old store is let go before a second one is made on the same folder, so the next launch
  // reads what is really on disk.
  Preferences::UseStore(nullptr);
  Preferences::UseStore(std::make_shared<PreferenceStore>(folder.Path()));
  Launch();
  EXPECT_FALSE(Sight::Shown("SaveTrouble"));
  // The level is 2 from the one win above: the save begun in place of the damaged one has lasted.
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), 2);
}

TEST_F(SturdySave, HostileSettingsAreLoggedWithTheirKeyAndTheGamePlaysOn) {
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"I_HOT_EOL_TRIGGER_LEVEL", "B_LEAGUE_ENABLE"},
       R"({"I_HOT_EOL_TRIGGER_LEVEL": "soon", "B_LEAGUE_ENABLE": 3})"},
      {{"S_PRIZE_MULTIPLIER_NUMBERS", "S_LEAGUE_SCORE"},
       R"({"S_PRIZE_MULTIPLIER_NUMBERS": "_", "S_LEAGUE_SCORE": "1_x_3"})"},
      {{"I_ENABLE_POWERUPS_LEVEL"},
       R"({"I_ENABLE_POWERUPS_LEVEL": 1e40, "I_BOOSTER_DEFAULT_VALUE": -2147483648})"},
      // Empty lists cannot be used, and neither can a count of levels or seconds below zero.
      {{"S_PRIZELIST", "S_METAKEYLIST", "S_EOL_MULTIPLIER", "S_TIMERACE_ENEMY_DIFFICULTY"},
       R"({"S_PRIZELIST": {"PrizeList": []}, "S_METAKEYLIST": {"MetaKeysList": []},
           "S_EOL_MULTIPLIER": "", "S_TIMERACE_ENEMY_DIFFICULTY": ""})"},
      {{"I_KEYS_DISTRIBUTION_FREQUENCY", "I_INTERSTITIAL_FREQUENCY_SECONDS", "I_TIMERACE_FREQUENCY"},
       R"({"I_KEYS_DISTRIBUTION_FREQUENCY": -5, "I_INTERSTITIAL_FREQUENCY_SECONDS": -1,
           "I_TIMERACE_FREQUENCY": -2147483648, "I_LEVEL_PICK_FREQUENCY": 0})"},
      // Short lists and rows without members are usable: the gaps read as the plain values.
      {{},
       R"({"S_COVERTIMELIST": {"CoverTimeList": [{}]}, "S_TIMERACE_REWARD": "5", "S_EOL_MULTIPLIER": "2"})"},
  };
  // Each key listed must turn up in some log line. The last case lists none, because its settings
  // are usable, and is only played.
  for (const auto& [keys, settings] : cases) {
    SCOPED_TRACE(settings);
    remoteSettings = settings;
    SaveAtLevel(9);
    logLines.clear();
    Launch();
    WinALevel();
    for (const char* key : keys) EXPECT_THAT(logLines, Contains(HasSubstr(key)));
    if (HasFailure()) return;
  }
}

// The wheel's labels are short and its factor multiplies the reward: a factor out of all reason is refused.
TEST_F(SturdySave, AWheelFactorOutOfReasonIsRefusedAndTheWheelStaysReadable) {
  remoteSettings = R"({"S_EOL_MULTIPLIER": "1e11_2_3_10", "S_HOT_EOL_MULTIPLIER": "5_8_10_99999"})";
  SaveAtLevel(9);
  logLines.clear();
  Launch();
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Shown("WinScreen"); })) << Sight::ScreenName();
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Pressable("WinScreen/NoThanks"); }, 20));
  hands.Wait(0.5f);
  EXPECT_THAT(logLines, Contains(HasSubstr("S_EOL_MULTIPLIER")));
  EXPECT_THAT(logLines, Contains(HasSubstr("S_HOT_EOL_MULTIPLIER")));
  // 2, 3 and 10 are factors from the setting; x1.5 is what shows in place of the refused 1e11.
  EXPECT_THAT(Sight::Texts(), testing::IsSupersetOf({"x1.5", "x2", "x3", "x10"}));
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
  WinALevel();
}

TEST_F(SturdySave, BrokenSettingsAreNamedAndTheFirstLevelStillOpens) {
  const TempFolder folder;
  // An object that is cut off, valid JSON that is a list instead of an object, and a file with
  // nothing in it.
  for (const char* broken : {R"({"I_HOT_EOL_TRIGGER_LEVEL": 3,)", "[1, 2]", ""}) {
    SCOPED_TRACE(broken);
    folder.Write("settings.json", broken);
    Relaunch();
    logLines.clear();
    // The game is started first and the broken file fetched afterwards, so the first level has to
    // open although the settings failed to arrive.
    LaunchGame(Preferences::Store());
    RemoteSettings::FetchFromFile(folder / "settings.json");
    EXPECT_THAT(logLines, Contains(HasSubstr("There are no remote settings")));
    EXPECT_TRUE(RunUntil([] { return Service<Scenes>().ActiveIndex() == kFirstLevelScene; }, 8));
  }
}

}  // namespace
