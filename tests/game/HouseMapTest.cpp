// The houses tab: the cards in both unlock modes, and the map with its house pins, chapters and regions.
#include "content/houses/HouseFile.h"
#include "content/ui/Theme.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "meta/houses/HouseKeys.h"
#include "meta/map/HouseButton.h"
#include "meta/map/MapController.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "tests/game/GameTest.h"

namespace {

using testing::Contains;

// Walks depth first, a parent before its children, so a later place in the list means painted on
// top. An inactive object ends its whole branch.
void CollectDrawn(const SceneObject& object, std::vector<const SceneObject*>& drawn) {
  if (!object.ActiveInHierarchy()) return;
  drawn.push_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) CollectDrawn(object.Child(i), drawn);
}

// Between a name's lines and the edge of its plate, and between a plate and the edge of the map.
constexpr float kNameRoom = 10;
constexpr float kPlateRoom = 16;

// What a player would find wrong with the texts of the map as it rests: a text shrunk to fit or smaller than
// reads well, one cut by the map's edge, crossed by the road, dimmed by a closed region's cover or lying on
// another text, and a name crammed into its plate or a plate pressed against the map's edge.
std::vector<std::string> MapTextFaults() {
  // The houses page must be open when this is called, because the map is dereferenced without a
  // check.
  const SceneObject& map = *Sight::Shown("HousesPage/Map");
  const Area view = map.Get<UiRect>().WorldArea();
  std::vector<const SceneObject*> drawn;  // in the order of drawing
  CollectDrawn(map, drawn);
  struct Drawn {
    const SceneObject* object;
    Area area;
  };
  std::vector<Drawn> texts, road, covers;
  for (const SceneObject* object : drawn) {
    const Drawn each{object, object->Get<UiRect>().WorldArea()};
    const UiText* text = object->Find<UiText>();
    if (text && text->Enabled() && !text->Text().empty()) texts.push_back(each);
    // Road pieces are known by their own name and covers by their parent's. If either name changes
    // in the scene, its list stays empty and the checks on it pass without testing anything.
    if (object->name == "LineSegment") road.push_back(each);
    if (object->Parent()->name == "Covers") covers.push_back(each);
  }

  std::vector<std::string> faults;
  const auto fault = [&](const Drawn& text, std::string_view what) {
    faults.push_back(fmt::format("\"{}\" {}", text.object->Get<UiText>().Text(), what));
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    const Drawn& drawnText = texts[i];
    const UiText& text = drawnText.object->Get<UiText>();
    // The drawn height over the rect's own height gives the scale that the parents apply. A rect
    // 30 high that is drawn 24 high gives 0.8, so a font size of 20 counts as 16 below.
    const float scale = drawnText.area.Size().y / text.Rect().Size().y;
    // The text's preferred size must fit its rect on both axes, with one unit of slack.
    if (!glm::all(glm::lessThanEqual(text.PreferredSize(), text.Rect().Size() + 1.f)))
      fault(drawnText, "shrinks");
    if (text.format.size * scale < theme::kSmallText - 0.5f) fault(drawnText, "is too small to read");
    // A text wholly outside the view is no fault, since the map can be scrolled; one that
    // straddles the edge is.
    if (view.Overlaps(drawnText.area) && !view.Contains(drawnText.area))
      fault(drawnText, "is cut at the edge");
    for (const Drawn& segment : road) {
      if (segment.area.Overlaps(drawnText.area)) fault(drawnText, "is crossed by the road");
    }
    // Place in the drawing order. The search can't miss, because texts and covers were both picked
    // out of this list.
    const auto order = [&](const Drawn& each) {
      return std::ranges::find(drawn, each.object) - drawn.begin();
    };
    // A cover drawn before the text lies beneath it and doesn't dim it, so overlap alone is not
    // enough.
    for (const Drawn& cover : covers) {
      if (order(cover) > order(drawnText) && cover.area.Overlaps(drawnText.area))
        fault(drawnText, "lies under a closed region's cover");
    }
    // A text counts as having a plate when its direct parent carries an image; other texts skip
    // both plate checks.
    if (const UiImage* plate = drawnText.object->Parent()->Find<UiImage>()) {
      const Area around = plate->Rect().WorldArea();
      // The smaller gap on each axis: with 12 units free on the left and 9 on the right, room.x is
      // 9, which is under kNameRoom.
      const Vec2 room = glm::min(drawnText.area.min - around.min, around.max - drawnText.area.max);
      if (std::min(room.x, room.y) < kNameRoom) fault(drawnText, "is crammed into its plate");
      if (view.Overlaps(around) && !view.Contains(around.Grown(Vec2{kPlateRoom})))
        fault(drawnText, "has its plate against the map's edge");
    }
    // Starting after i reports each overlapping pair once, under the text that is drawn first.
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[j].area.Overlaps(drawnText.area))
        fault(drawnText, "overlaps \"" + texts[j].object->Get<UiText>().Text() + "\"");
    }
  }
  return faults;
}

// The steps shared by the map tests. A test writes its saves first, then launches, then opens the
// tab, so that the page is built from those saves.
class HouseMapTest : public GameTest {
 protected:
  // Hides the base class's LaunchAt and sets the bot's style after every launch. A test that wants
  // another style must set it after this call, or it is overwritten.
  void LaunchAt(int level, std::string settings = "{}") {
    GameTest::LaunchAt(level, std::move(settings));
    bot.style = PlayStyle::Careless;
  }

  // The first level of a chapter opens on its story, which takes two taps.
  void PutStoryAway() {
    while (Sight::Shown("Story/Card")) Tap("Story/Continue");
  }

  // Puts away a story card if there is one, so a test can launch at a chapter's first level, such
  // as 25, without handling it. A test that reads the card has to do so before this call.
  void OpenTab() {
    PutStoryAway();
    Tap("Tabs/HousesTab");
    hands.Wait(0.5f);
  }

  HouseButton& Card(std::string_view house) {
    for (HouseButton* card : FindAllInScene<HouseButton>()) {
      if (card->HouseName == house) return *card;
    }
    throw std::runtime_error("no card for " + std::string{house});
  }

  // The word on a card's build button, when the button shows.
  static std::string BuildCaption(const std::string& house) {
    const SceneObject* button = Sight::Shown("HouseCards/" + house + "/Build");
    // A hidden button gives an empty caption, which the tests compare with to show that a house
    // isn't open.
    return button ? button->FindInChildren<UiText>()->Text() : "";
  }

  // For use straight after the tap that leaves the scene: it waits for the change and then names
  // the scene that is active.
  std::string EnteredScene() {
    AwaitSceneChange();
    return Service<Scenes>().ActiveName();
  }
};

TEST_F(HouseMapTest, InLevelModeAHouseOpensAtItsLevelAndItsCardAndPinEnterIt) {
  Preferences::SetInt(SaveKeys::kHammers, 2);
  LaunchAt(14);
  OpenTab();
  Snapshot("houses-level-mode");
  EXPECT_TRUE(Sight::Pressable("HouseCards/Coyote Crossing/Build"));
  EXPECT_TRUE(Sight::Shown("Coyote Crossing/Build/alert")) << "hammers to spend on its repair";
  EXPECT_EQ(BuildCaption("Coyote Crossing"), "Build");
  EXPECT_FALSE(Sight::Shown("Deadwood Depot/Build"));
  EXPECT_TRUE(Sight::Shown("Deadwood Depot/Waits"));
  // The level at which the second house opens, shown on its waiting card. The map uncovers that
  // house's region at the same level.
  EXPECT_THAT(Sight::Texts(), Contains("33"));
  EXPECT_FALSE(Sight::Pressable("Deadwood Depot/Defend")) << "not repaired yet";
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());

  Tap("Sheet/Coyote Crossing/Button");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");
  // The pin has led into the house, so the level and its tab are needed again before the card can
  // be tried.
  LaunchAt(14);
  OpenTab();
  Tap("HouseCards/Coyote Crossing/Build");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");

  // Once repaired, the house can be defended, and there is nothing left to build, whether its battles are
  // won or not: the button that entered it to build enters it still, and says so.
  Preferences::SetInt(HouseKeys::Repaired("Coyote Crossing"), 1);
  for (const bool defended : {false, true}) {
    Preferences::SetInt(HouseKeys::Defended("Coyote Crossing"), defended);
    LaunchAt(14);
    OpenTab();
    EXPECT_TRUE(Sight::Shown("Coyote Crossing/Repaired"));
    EXPECT_FALSE(Sight::Shown("Coyote Crossing/Build/alert")) << defended;
    EXPECT_EQ(BuildCaption("Coyote Crossing"), "Enter") << defended;
    EXPECT_EQ(BuildCaption("Deadwood Depot"), "") << "not open yet";
  }
  Snapshot("houses-repaired");
  Tap("HouseCards/Coyote Crossing/Build");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");
  LaunchAt(14);
  OpenTab();
  Tap("HouseCards/Coyote Crossing/Defend");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");
}

// The first house wants four keys.
constexpr char kKeyMode[] = R"({"B_META_UNLOCK_WITH_KEY": true, "S_METAKEYLIST": "{\"MetaKeysList\": [)"
                            R"({\"HouseName\": \"Coyote Crossing\", \"RequiredKey\": 4}, )"
                            R"({\"HouseName\": \"Deadwood Depot\", \"RequiredKey\": 5}]}"})";

TEST_F(HouseMapTest, InKeyModeATapPutsInWhatKeysItCanAndTheFullCardOpensTheNext) {
  // With 3 keys in hand and 2 already in, the card takes the 2 it lacks and leaves 1. With 1 in
  // hand and none in, it takes that one and stays shut at 1/4.
  const struct {
    int keys, putIn;
    std::string count;
    int keysLeft;
    bool opens;
  } cases[] = {{3, 2, "4/4", 1, true}, {1, 0, "1/4", 0, false}};
  for (const auto& [keys, putIn, count, keysLeft, opens] : cases) {
    SCOPED_TRACE(count);
    Preferences::SetInt(SaveKeys::kKeys, keys);
    Preferences::SetInt(HouseKeys::KeysPutIn("Coyote Crossing"), putIn);
    // A slot's flag is saved apart from the count, so it is reset too; otherwise a slot used in
    // one case could be missing in the next.
    Preferences::SetInt(HouseKeys::KeySlotUsed("Coyote Crossing", 1), 0);
    LaunchAt(14, kKeyMode);
    OpenTab();
    EXPECT_TRUE(Sight::Shown("Coyote Crossing/Keys/Key1"));
    EXPECT_FALSE(Sight::Shown("Deadwood Depot/Keys/Key1")) << "the next card waits for this one";
    Snapshot("houses-key-mode-before");
    Tap("Coyote Crossing/Keys/Key1");
    // Gives the keys time to fly into the card before the counts and slots are read.
    hands.Wait(2);
    Snapshot(opens ? "houses-key-mode-opened" : "houses-key-mode-part");

    EXPECT_THAT(Sight::Texts(), Contains(count));
    EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kKeys), keysLeft);
    // No key is lost or made up on the way: 2 + 3 - 1 = 4 in the first case and 0 + 1 - 0 = 1 in
    // the second.
    EXPECT_EQ(Preferences::GetInt(HouseKeys::KeysPutIn("Coyote Crossing")), putIn + keys - keysLeft);
    EXPECT_EQ(static_cast<bool>(Sight::Pressable("Coyote Crossing/Build")), opens);
    EXPECT_EQ(static_cast<bool>(Sight::Shown("Coyote Crossing/Keys/Key*")), !opens) << "no slot left over";
    EXPECT_EQ(static_cast<bool>(Sight::Shown("Deadwood Depot/Keys/Key1")), opens);
    EXPECT_FALSE(GetInScene<MoneyController>().KeyNotEnough->ActiveSelf());
    EXPECT_EQ(static_cast<bool>(Sight::Shown("HousesTab/alert")), keysLeft > 0) << "the tab's key badge";
    EXPECT_EQ(static_cast<bool>(Sight::Shown("Sheet/Coyote Crossing/Bar")), !opens) << "the pin follows";
    // Entering the house leaves the level, which the next case makes good by launching again. The
    // last case doesn't open the house, so the checks after the loop still run on its page.
    if (opens) {
      Tap("Sheet/Coyote Crossing/Button");
      EXPECT_EQ(EnteredScene(), "Coyote Crossing") << "in the same visit of the page";
    }
  }

  // The second case has spent the last key: the slot and the house's pin refuse.
  Tap("Coyote Crossing/Keys/Key1");
  EXPECT_TRUE(GetInScene<MoneyController>().KeyNotEnough->ActiveSelf());
  // The first notice has to be gone by now; if it were still up, the next check would pass
  // whatever the pin did.
  hands.Wait(3.5f);
  Tap("Sheet/Coyote Crossing/Button");
  EXPECT_TRUE(GetInScene<MoneyController>().KeyNotEnough->ActiveSelf());
  EXPECT_EQ(Service<Scenes>().ActiveName(), "Level14");

  LaunchAt(14, kKeyMode);
  OpenTab();
  EXPECT_THAT(Sight::Texts(), Contains("1/4")) << "after a relaunch";

  // The game was left while the last keys flew: the count is saved, the slots are not.
  Preferences::SetInt(HouseKeys::KeysPutIn("Coyote Crossing"), 4);
  // The saved count equals the four keys required, while slot 1 is still marked unused. The count
  // must win, or the player could be asked for a fifth key.
  Preferences::SetInt(HouseKeys::KeySlotUsed("Coyote Crossing", 1), 0);
  LaunchAt(14, kKeyMode);
  OpenTab();
  EXPECT_FALSE(Sight::Shown("Coyote Crossing/Keys/Key*")) << "a full card takes no more";
  EXPECT_TRUE(Sight::Pressable("Coyote Crossing/Build"));
}

TEST_F(HouseMapTest, TheMapCentresOnTheChapterAndUncoversARegionAfterItsLevel) {
  // A pin's number is level / 24 + 1, at most 9: 47 gives 2, 48 gives 3, and 500 would give 21 but
  // stays at 9. The pairs 32 and 33, 47 and 48 stand on either side of a change. The target window
  // opens by itself at 48, where a new pin begins.
  const struct {
    int level;
    std::string chapter;
    bool targetShown, secondHouseRegionOpen;
  } cases[] = {{32, "Chapter2", false, false},
               {33, "Chapter2", false, true},
               {47, "Chapter2", false, true},
               {48, "Chapter3", true, true},
               {500, "Chapter9", false, true}};
  for (const auto& [level, chapter, targetShown, secondHouseRegionOpen] : cases) {
    SCOPED_TRACE(level);
    LaunchAt(level);
    OpenTab();
    if (level == 48) Snapshot("houses-map-target");
    EXPECT_TRUE(Sight::Shown(chapter + "/Here"));
    // The region is open when its cover is not shown, hence the comparison with null.
    EXPECT_EQ(Sight::Shown("Covers/Region2") == nullptr, secondHouseRegionOpen);
    EXPECT_EQ(static_cast<bool>(Sight::Shown("TargetWindow")), targetShown);
    if (targetShown) {
      EXPECT_THAT(Sight::Texts(), Contains("CURRENT TARGET :"));
    }
  }
  // The current chapter's pin opens and closes the window with the next boss.
  Tap("Chapter9/Button");
  // The last case has left the game at level 500 with the window closed, so the first tap opens it
  // and the second closes it.
  EXPECT_TRUE(Sight::Shown("TargetWindow"));
  EXPECT_THAT(Sight::Texts(), Contains("NEXT TARGET :"));
  Tap("Chapter9/Button");
  EXPECT_FALSE(Sight::Shown("TargetWindow"));
}

// A pin stands for 24 levels and a chapter of the story for 12: the plaque names the chapter that the story
// card names, at the pin that the level belongs to. The houses open at level 13.
TEST_F(HouseMapTest, TheMapNamesTheSameChapterAsTheStoryCard) {
  // The chapter is (level - 1) / 12 + 1, while the pin is level / 24 + 1, at most 9. The two
  // therefore change at different levels: 24 is the last level of chapter 2 but the first of the
  // second pin, and 48 still belongs to chapter 4 though its pin is already the third. A pin's
  // object name is thus not the chapter its plaque shows.
  const struct {
    int level, chapter;
    std::string pin;
  } cases[] = {{13, 2, "Chapter1"}, {23, 2, "Chapter1"},   {24, 2, "Chapter2"},   {25, 3, "Chapter2"},
               {36, 3, "Chapter2"}, {37, 4, "Chapter2"},   {47, 4, "Chapter2"},   {48, 4, "Chapter3"},
               {49, 5, "Chapter3"}, {192, 16, "Chapter9"}, {193, 17, "Chapter9"}, {500, 42, "Chapter9"}};
  Preferences::SetInt("TutorialMeta", 1);  // the houses' tour, which level 13 would open
  // The card is compared only when it shows, so the count proves at the end that this check did
  // run.
  int cardsRead = 0;
  for (const auto& [level, chapter, pin] : cases) {
    SCOPED_TRACE(level);
    LaunchAt(level);
    // Has to be read before OpenTab, which taps the card away.
    if (const SceneObject* number = Sight::Shown("Story/Chapter/Number")) {
      EXPECT_EQ(number->Get<UiText>().Text(), ToText(chapter)) << "the story card";
      ++cardsRead;
    }
    OpenTab();
    std::vector<std::string> chapters;
    for (const std::string& text : Sight::Texts()) {
      if (text.starts_with("Chapter")) chapters.push_back(text);
    }
    // Exactly one text may begin with "Chapter", so a plaque left showing on another pin fails
    // here.
    EXPECT_THAT(chapters, testing::ElementsAre("Chapter " + ToText(chapter)));
    const SceneObject* plaque = Sight::Shown(pin + "/Title/Name");
    ASSERT_TRUE(plaque) << "the current pin shows its plaque";
    EXPECT_EQ(plaque->Get<UiText>().Text(), "Chapter " + ToText(chapter));
    EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
    if (level == 500) Snapshot("houses-map-late-chapter");
  }
  EXPECT_EQ(cardsRead, 5) << "the story opens chapters 2, 3, 4, 5 and 17";
}

TEST_F(HouseMapTest, EveryNameOnTheMapIsWholeReadableAndClearOfTheRoad) {
  const struct {
    int level;
    std::string settings;
  } saves[] = {{14, "{}"}, {48, "{}"}, {60, kKeyMode}, {130, "{}"}, {500, "{}"}};
  for (const auto& [level, settings] : saves) {
    SCOPED_TRACE(level);
    Preferences::SetInt(SaveKeys::kKeys, 3);
    // In the level 60 case, the one launched in key mode, Deadwood Depot then has 1 of its 5 keys.
    Preferences::SetInt(HouseKeys::KeysPutIn("Deadwood Depot"), 1);
    LaunchAt(level, settings);
    OpenTab();
    hands.Wait(1);  // for the map to settle
    if (level == 130) Snapshot("houses-map");
    // The faults come as sentences that quote the text, so a failure prints which name is wrong
    // and how.
    EXPECT_THAT(MapTextFaults(), testing::IsEmpty());
    EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
  }
}

// However a finger leaves the map, it comes to rest with whole regions in view and every name whole.
TEST_F(HouseMapTest, AMapLetGoAnywhereComesToRestWithItsNamesWhole) {
  LaunchAt(130);
  OpenTab();
  // Read once for all cases: the map moves inside this frame, and each stroke starts from the
  // frame's centre.
  const Area view = Sight::Shown("HousesPage/Map")->Get<UiRect>().WorldArea();
  const auto& interface = Service<Interface>();
  // A finger moving right, a positive drag, brings in what lies to the west. 120 is about 0.35 of
  // a region and 230 about 0.66, so the map is let go on either side of the halfway point.
  const struct {
    std::string what;
    float drag;  // canvas units, of a region 347 wide
    bool fling;
  } cases[] = {{"a third of a region west", 120, false},
               {"two thirds of a region east", -230, false},
               {"flung east", -500, true},
               {"flung west past the end", 2000, true}};
  // There is no relaunch between the cases, so each stroke begins where the one before came to
  // rest.
  for (const auto& [what, drag, fling] : cases) {
    SCOPED_TRACE(what);
    const Vec2 from = interface.CanvasToScreen(view.Center());
    hands.Down(from);
    // Each point is reckoned from the centre, not from the last point: a drag of 120 passes
    // through 20, 40 and so on up to 120.
    for (int step = 1; step <= 6; ++step)
      hands.DragTo(interface.CanvasToScreen(view.Center() + Vec2{drag * step / 6, 0}));
    // Holding the finger still before it lifts takes the speed out of the stroke, so the release
    // is not a fling.
    if (!fling) hands.Wait(0.3f);
    hands.Up();
    hands.Wait(2);
    EXPECT_TRUE(Sight::AtRest());
    EXPECT_THAT(MapTextFaults(), testing::IsEmpty());
    EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
  }
}

TEST_F(HouseMapTest, BackFromAHouseLeadsToTheHousesPageWhenItWasEnteredFromThere) {
  // Six seconds for each of the first house's battles: too few to win, so the battle at the end of
  // this test is lost without any play.
  remoteSettings = R"({"S_META_BATTLE_TIMER": "house1_6_6_6_6_6"})";
  const HouseDescription& crossing = Houses().at(0);
  // Every part is saved as mended, with its hammers spent, because the battle further down can be
  // started only in a repaired house.
  for (const HousePart& part : crossing.parts) {
    Preferences::SetInt(HouseKeys::HammersSpent(crossing.name, part.name), part.hammers);
    Preferences::SetInt(HouseKeys::ObjectRepaired(crossing.name, part.name), 1);
  }
  SaveAtLevel(14);
  Launch();
  for (const std::string way : {"HouseCards/Coyote Crossing/Build", "Sheet/Coyote Crossing/Button"}) {
    SCOPED_TRACE(way);
    OpenTab();
    Tap(way);
    EXPECT_EQ(EnteredScene(), "Coyote Crossing");
    Tap("House/Back");
    EXPECT_EQ(EnteredScene(), "Level14");
    EXPECT_TRUE(Sight::Shown("HousesPage"));
    EXPECT_FALSE(Sight::Pressable("Front/Battle"));
    // Leaves the houses page, so that the next way in, and the part after the loop, start from the
    // level's front.
    Tap("Tabs/BattleTab");
  }

  // Into the house some other way: straight, or again after a lost battle. Back leads to the level.
  GetInScene<MenuController>().LoadSceneByName("Coyote Crossing");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");
  Tap("House/Back");
  EXPECT_EQ(EnteredScene(), "Level14");
  // The visits in the loop did come from the page, so this fails if the way in is remembered for
  // longer than one visit.
  EXPECT_FALSE(Sight::Shown("HousesPage"));
  EXPECT_TRUE(Sight::Pressable("Front/Battle"));

  OpenTab();
  Tap("Coyote Crossing/Defend");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");
  Tap("Battles/Defend");
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Pressable("FailScreen/Restart") != nullptr; }, 15));
  // The restart enters the house a second time, from the fail screen. The first entry came from
  // the page, but Back must go by the latest one.
  Tap("FailScreen/Restart");
  EXPECT_EQ(EnteredScene(), "Coyote Crossing");
  Tap("House/Back");
  EXPECT_EQ(EnteredScene(), "Level14");
  EXPECT_FALSE(Sight::Shown("HousesPage"));
  EXPECT_TRUE(Sight::Pressable("Front/Battle"));
}

TEST_F(HouseMapTest, TheToursHandLeadsIntoTheFirstHouseInEitherMode) {
  for (const bool keys : {false, true}) {
    SCOPED_TRACE(keys);
    // Clears what the first pass saved, so the tour starts afresh in the second mode. It has to
    // come before the keys are set, or it would delete them too.
    Preferences::DeleteAll();
    Preferences::SetInt(SaveKeys::kKeys, 2);
    // The doubled braces are fmt's escape for single ones; the inner pair takes the flag, written
    // as true or false.
    LaunchAt(13, fmt::format(R"({{"B_META_UNLOCK_WITH_KEY": {}}})", keys));
    PutStoryAway();
    Tap("TabTutorial");
    EXPECT_TRUE(Sight::Shown("HousesPage"));
    Snapshot(keys ? "houses-tour-keys" : "houses-tour");
    Tap("TabTutorial");
    // Key mode has one more step: the second tap puts in both keys, and a third enters the house.
    // Two keys are enough here, as the settings leave out kKeyMode's list, in which the house
    // wants four.
    if (keys) {
      EXPECT_EQ(Preferences::GetInt(SaveKeys::kKeys), 0);
      hands.Wait(2);
      Tap("TabTutorial");
    }
    EXPECT_EQ(EnteredScene(), "Coyote Crossing");
  }
}

TEST_F(HouseMapTest, TheBotPutsInItsKeysAndGoesToWorkOnTheHouse) {
  Preferences::SetInt(SaveKeys::kKeys, 2);
  Preferences::SetInt(SaveKeys::kHammers, 1);
  LaunchAt(14, R"({"B_META_UNLOCK_WITH_KEY": true})");
  // Set after LaunchAt, which has just made the bot careless.
  bot.style = PlayStyle::Thrifty;
  ASSERT_TRUE(bot.PlayUntil([] { return Service<Scenes>().ActiveName() == "Coyote Crossing"; }));
  // Both keys went into the card before the bot entered, so it got in by paying for the house.
  EXPECT_EQ(Preferences::GetInt(HouseKeys::KeysPutIn("Coyote Crossing")), 2);
}

}  // namespace
