/*
 * Runs the small interface pieces of a level one by one: flying icons, a countdown, a typewriter,
 * a line through points, the text table, a visibility check and the strip of levels between two
 * bosses. Most tests build an element, let time pass and read its texts, colours and events. The
 * strip tests start the remote settings first and then build a strip for a chosen scene, whose
 * results are partly left in the preferences.
 */
#include "core/flow/SaveLoadManager.h"
#include "levelflow/progress/LevelProgressController.h"
#include "levelflow/widgets/LocalizationManager.h"
#include "levelflow/widgets/Timer.h"
#include "levelflow/widgets/TypeWriteEffect.h"
#include "levelflow/widgets/UILineRenderer.h"
#include "levelflow/widgets/VisibleCheck.h"
#include "loadout/characters/CharacterData.h"
#include "loadout/characters/CharacterManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Preferences.h"
#include "tests/rules/HubTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color kRed{1, 0, 0, 1};

using WidgetsTest = HubTest;

TEST_F(WidgetsTest, AFlightCompletesOnceAtItsNextToLastArrival) {
  // 'a' is an arrival and 'C' the completion. With five icons C follows the fourth arrival; with a
  // single icon there is no next to last, so it follows the only one.
  for (const auto& [icons, expected] : {std::pair{0, ""}, {1, "aC"}, {2, "aCa"}, {5, "aaaaCa"}}) {
    for (const bool oneWay : {false, true}) {
      std::string heard;
      UIAnimation& flight = MakeFlight(icons);
      flight.OneWay = oneWay;
      flight.CompletedByOnBy.Add(*this, [&] { heard += 'a'; });
      flight.CompletedTransfer.Add(*this, [&] { heard += 'C'; });
      flight.CreateImage();
      // Long enough for the last arrival, which must come before `heard` goes out of scope, as the
      // handlers hold a reference to it.
      RunSeconds(3);
      EXPECT_EQ(heard, expected);
    }
  }
}

TEST_F(WidgetsTest, AFlightEndsWithItsObjectAndDoesNotStartWithoutIt) {
  UIAnimation& flight = MakeFlight(3);
  Record(flight.CompletedByOnBy, "arrived");
  flight.CreateImage();
  const Ref icon = flight.SpawnedImage.at(0);
  RunSeconds(1.3f);
  flight.Object().SetActive(false);
  // Asked for on an inactive object, a flight must not start, so the journal stays empty although
  // there is time enough to arrive.
  flight.CreateImage();
  RunSeconds(3);
  EXPECT_FALSE(icon);
  EXPECT_TRUE(journal.empty());
}

TEST_F(WidgetsTest, ACountdownWarnsAndFinishesOnceInItsLifeUnlessRestarted) {
  auto& timer = Element<Timer>();
  timer.TimeText = Element<UiText>();
  timer._MinTimeToChangeColor = 3;
  timer.SetReviveTimer(5);
  Record(timer.Finished, "finished");
  RunSeconds(1.1f);
  // The text drops the fraction: 5 - 1.1 = 3.9 shows as 3. The colour goes by the exact time, and
  // 3.9 is still above the limit of 3.
  EXPECT_EQ(timer.TimeText->Text(), "3");
  EXPECT_EQ(timer.TimeText->color, kWhite);
  RunSeconds(5);
  EXPECT_EQ(timer.TimeText->Text(), "0");
  EXPECT_EQ(timer.TimeText->color, kRed);

  timer.SetEnabled(false);
  // Enabling runs the clock from 5 again, but the end has been announced already, so the journal
  // below still holds a single entry.
  timer.SetEnabled(true);
  EXPECT_EQ(timer.TimeText->Text(), "5") << "from the moment it is shown again";
  RunSeconds(0.5f);
  EXPECT_EQ(timer.TimeText->Text(), "4");
  RunSeconds(6);
  EXPECT_THAT(journal, ElementsAre("finished"));

  // Restarted, it is a new clock: calm at first, then it warns and finishes again.
  timer.Restart(5);
  RunSeconds(1.1f);
  EXPECT_EQ(timer.TimeText->color, kWhite);
  RunSeconds(5);
  EXPECT_EQ(timer.TimeText->color, kRed);
  EXPECT_THAT(journal, ElementsAre("finished", "finished"));
}

TEST_F(WidgetsTest, ATypewriterFillsInTheNameAndCanBeHurried) {
  auto& hero = CreateAsset<CharacterData>("Hero");
  hero._characterName = "Jo";
  hero._selected = true;
  auto& writer = Element<TypeWriteEffect>();
  writer._characterManager = Dormant<CharacterManager>();
  writer._characterManager->characterDatas = CreateAsset<CharacterDatas>("Heroes");
  writer._characterManager->characterDatas->characterDatas = {hero};
  writer.textComponent = Element<UiText>();
  writer.typingSpeed = writer.delayTime = 1;
  writer.StartText("{Name}! Run, {Name}!");
  RunSeconds(4.5f);
  EXPECT_EQ(writer.textComponent->Text(), "Jo! Run, Jo!");
  // One second of delay and then one character a second: the third appears at 4 seconds.
  EXPECT_EQ(writer.textComponent->visibleCharacters, 3);
  // Hurrying shows the whole text at once and ends the typing.
  writer.CancelAnimFunc();
  RunSeconds(1);
  EXPECT_EQ(writer.textComponent->visibleCharacters, UiText::kAllCharacters);
}

TEST_F(WidgetsTest, ALineJoinsItsPointsAndIsRedAsFarAsTravelled) {
  auto& line = Element<UILineRenderer>();
  // The segments are 50, 0 and 100 long. The repeated point still gets a line, so line i always
  // starts at point i.
  for (const Vec2& at : {Vec2{0, 0}, Vec2{30, 40}, Vec2{30, 40}, Vec2{-70, 40}}) {
    line.points.push_back(AddRect(line.Object(), "Point", at));
  }
  line.CreateLine();
  line.SetThickness(8);
  line.SetColorOfLine(1);
  ASSERT_EQ(line.CreatedLines.size(), 3u);
  const UiImage& first = *line.CreatedLines[0];
  EXPECT_EQ(first.Rect().Size(), Vec2(50, 8));
  // The line starts at its first point and is turned towards the second, so 50 along its own x
  // axis is (30, 40).
  EXPECT_LT(glm::distance(first.Object().PointToWorld({50, 0, 0}), Vec3{30, 40, 0}), 0.01f);
  EXPECT_EQ(line.CreatedLines[1]->color, kRed);
  EXPECT_EQ(line.CreatedLines[2]->color, kBlack);
}

TEST_F(WidgetsTest, TheTextTableSearchesItsFilesInOrderUpToABadOne) {
  const auto& table = Make<LocalizationManager>([](LocalizationManager& made) {
    made.languageFiles = {
        {"other", R"(<Language ID="1"><T key="both">wrong</T></Language>)"},
        {"first", R"(<Language ID="0"><T key="both">a <b>bold</b> <i>word</i></T></Language>)"},
        {"second", R"(<Language ID="0"><T key="both">wrong</T><T key="late">found</T></Language>)"},
        {"bad", R"(<Language ID="zero"/>)"},
        {"unread", R"(<Language ID="0"><T key="after">wrong</T></Language>)"}};
  });
  // The first file is for another language and is passed over, the next one wins over the one
  // after it, and the tags inside the text are dropped.
  EXPECT_EQ(table.GetText("both"), "a bold word");
  EXPECT_EQ(table.GetText("late"), "found");
  // The file whose ID is not a number ends the reading, so keys from files after it are unknown.
  EXPECT_EQ(table.GetText("after"), "Undefined");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad")));
}

TEST_F(WidgetsTest, AVisibilityCheckLogsOnlyWhenItsRendererComesIntoViewOrLeavesIt) {
  Make<Camera>();
  const std::vector<Vertex> corners{{.position{-1, -1, 0}}, {.position{0, 1, 0}}, {.position{1, -1, 0}}};
  auto& seen = Make<MeshRenderer>([&](MeshRenderer& made) {
    made.mesh = MakeMesh(corners, {0, 1, 2});
    made.Object().SetPosition({0, 0, 10});
    made.Object().Add<VisibleCheck>();
  });
  const auto reports = [this] {
    // Puts both counts into one number, with "Visible" as the tens: 10 is one appearance and no
    // disappearance, 11 is one of each.
    return std::ranges::count(logLines, "Visible") * 10 + std::ranges::count(logLines, "No Visible!!");
  };
  RunFrames(3);
  EXPECT_EQ(reports(), 10);
  // Behind the camera. Three frames pass again, to show that the report comes once and not in
  // every frame.
  seen.Object().SetPosition({0, 0, -10});
  RunFrames(3);
  EXPECT_EQ(reports(), 11);
}

class StripTest : public HubTest {
 protected:
  // The setting has to be in place before a strip is built.
  StripTest() { StartManagerWith(R"({"I_PROGRESSPLAYERHEALTHSYSTEM": 1})"); }

  LevelProgressController& StripAt(int scene) {
    auto& strip = Element<LevelProgressController>();
    strip.currentSceneIndex = scene;
    strip.bossLevelIndexes = {{"Jake", 13, nullptr}, {"Dolan", 25, nullptr}};
    strip.bonusLevelIndexes = {6, 18};
    strip._saveLoadManager = Dormant<SaveLoadManager>();
    // Differs from the scene index on purpose, so that a test can tell which of the two was
    // stored.
    strip._saveLoadManager->_OutputSceneIndexNumber = scene + 40;
    strip.levelProgressBar = strip._Background = strip.Object();
    strip._canvas = strip.Object().FindInParents<Canvas>();
    strip.levelSprite = strip.BossSprite = strip.BonusSprite = Sprite::Named("star");
    strip.ArrowSprite = strip._ProfilePictures = CreateTemplate("Portrait", [](SceneObject& portrait) {
      portrait.AddChild("Name").Add<UiText>();
      portrait.AddChild("Picture").Add<UiImage>();
    });
    RunFrames();
    return strip;
  }

  // Yellow, green or pulsing, and not yet reached.
  static std::string Colors(const LevelProgressController& strip) {
    std::string colors;
    // A pulsing icon has no fixed colour, so whatever is neither of the two known colours counts
    // as 'g'.
    for (const Ref<UiImage>& icon : strip._IconsCreated) {
      colors += icon->color == strip.completedLevelColor ? 'y'
                : icon->color == strip.DefaultColor      ? '.'
                                                         : 'g';
    }
    return colors;
  }
};

TEST_F(StripTest, ShowsTheLevelsFromTheLastBossToTheNext) {
  LevelProgressController& strip = StripAt(20);
  // Eleven icons stand for levels 14 to 24, between the bosses at 13 and 25: six completed, level
  // 20 as the current one, and four to come.
  EXPECT_EQ(Colors(strip), "yyyyyyg....");
  EXPECT_FLOAT_EQ(strip._Background->LocalScale().x, 0.75f);
  EXPECT_EQ(strip.NextBossProfileImage->FindInChildren<UiText>()->Text(), "Dolan");
  EXPECT_EQ(strip.GetFirstProgressLevelIndex(), 14);
  RunSeconds(2);
  // Icon 4 is level 14 + 4 = 18, one of the bonus levels. The two seconds give its marker time to
  // appear.
  EXPECT_EQ(strip._IconsCreated[4]->Object().Child(0).Get<UiImage>().color.a, 1) << "the bonus marker";

  strip.FailChangeImage();
  // After a failure the completed levels lose their yellow and the arrow goes back to the first
  // icon. On a boss level, below, the icons stay yellow.
  EXPECT_EQ(Colors(strip), "ggggggg....");
  EXPECT_EQ(strip.ArrowImage->Parent(), &strip._IconsCreated[0]->Object());

  LevelProgressController& boss = StripAt(25);
  boss.FailChangeImage();
  EXPECT_TRUE(boss.IsBossLevel());
  EXPECT_EQ(Colors(boss), "yyyyyyyyyyy");
  // Beyond the last boss there is no next one to lead up to, so the strip has no levels.
  EXPECT_EQ(StripAt(26).CreateLevelIndex, 0);
}

TEST_F(StripTest, RecordsBonusLevelsAndTheFirstLevelAfterABoss) {
  StripAt(18);
  EXPECT_EQ(Preferences::GetInt("IsBonusLevel"), 1);
  StripAt(26);
  EXPECT_EQ(Preferences::GetInt("IsBonusLevel"), 0);
  // Level 26 follows a boss too, but the last one, and nothing is recorded for it.
  EXPECT_FALSE(Preferences::Has("FirstProgressSceneIndex"));
  StripAt(14);
  // 14 + 40: the stored number comes from the save manager, not from the strip's own scene index.
  EXPECT_EQ(Preferences::GetInt("FirstProgressSceneIndex"), 54);
}

}  // namespace
