/*
 * Builds the story window and hands its parts to the roster, which fills them in. The texts come
 * from a table that is turned into one asset per chapter, each with a portrait of that chapter's
 * boss. AddStoryCard nests a card, at first hidden, in a window that stays active, and puts the
 * typewriter on the window.
 */
#include "content/enemies/StoryCard.h"

#include "battle/roster/EnemyLevelManager.h"
#include "battle/roster/MissionData.h"
#include "content/figures/Figure.h"
#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/TypeWriteEffect.h"
#include "loadout/characters/CharacterManager.h"
#include "platform/render/Pictures.h"
#include "platform/text/Json.h"
#include "platform/text/Translations.h"

namespace {

constexpr int kFirstChapterWithStory = 2;
constexpr Vec2 kPortraitSize{560, 560};

// Of the boss who waits at the chapter's end.
Ref<Sprite> VillainPortrait(int chapter) {
  // Bosses repeat once the looks run out. Chapters count from 1 and looks from 0, so chapter 2
  // shows look 1.
  const Look look = kBossLooks.at((chapter - 1) % kBossLooks.size());
  const StillShot shot{
      .width = 512, .height = 512, .focus = {{-0.45f, 1.1f, -0.2f}, {0.45f, 2.15f, 0.2f}}, .margin = 0};
  return Sprite::FromPicture(StillPicture([look](SceneObject& root) { BuildFigure(root, look); }, shot),
                             kPortraitSize);
}

// The list is indexed by chapter number. It starts with two empty entries, for 0 and for chapter
// 1, which has no story, so the first story of the table lands at index 2.
struct Stories {
  explicit Stories(const Catalog&) : byChapter(kFirstChapterWithStory) {
    for (const Json& entry : Json::Load("tables/stories.json").Items()) {
      entry.AllowOnly({"title", "text"});
      auto& story = CreateAsset<MissionData>(entry["title"].Text());
      story._title = story.name;
      story._Description = entry["text"].Text();
      // The size before the story is appended is the chapter it will belong to: 2 for the first
      // entry, 3 for the next. Keep this ahead of the emplace_back.
      story._sprite = VillainPortrait(static_cast<int>(byChapter.size()));
      byChapter.emplace_back(story);
    }
  }

  std::vector<Ref<MissionData>> byChapter;
  Ref<KRVBoolVariables> cardVisible = CreateAsset<KRVBoolVariables>("MissionVisible");
  Ref<KRVBoolVariables> storyTold = CreateAsset<KRVBoolVariables>("StoryBool");
};

void AddHeading(SceneObject& sheet, EnemyLevelManager& roster) {
  SceneObject& chapter = kit::Group(sheet, "Chapter", {0, 590});
  kit::Label(chapter, "StoryChapter", {-110, 0}, {400, 70}, kit::Dark().Right());
  // Added to the roster's list of level texts rather than assigned, so labels that are already
  // there stay.
  roster._EnemyLevelText.emplace_back(kit::Value(chapter, "Number", {185, 0}, {160, 70}, kit::Dark().Left()));
}

}  // namespace

void AddStoryCard(const SceneFrame& frame) {
  const auto& stories = frame.catalog.Get<Stories>();
  auto& roster = frame.Manager<EnemyLevelManager>();
  roster.StoryDatas = stories.byChapter;
  roster.MissionVisibleValue = stories.cardVisible;
  roster.StoryBool = stories.storyTold;

  // The typewriter starts before the card is shown, so it sits on the window, which is active.
  SceneObject& window = kit::Screen(frame.Layer(UiLayer::Top), "Story");
  frame.Manager<UiWindowManager>().StoryWindow = window;
  SceneObject& card = kit::Screen(window, "Card");
  card.SetActive(false);
  roster.MissionDescription = card;

  // A chapter past the last story keeps the texts and the picture that the card is built with.
  const auto [sheet, title] = kit::Window(card, "StoryEndlessTitle", {940, 1480});
  // Title and second title are one and the same label here.
  roster.StoryTextTitle = roster.StoryTextTitle2 = title;
  AddHeading(sheet, roster);
  // The picture is 560 high and the border 8 wide, so 560 + 16 leaves the border showing above and
  // below it.
  kit::Box(sheet, "Sky", {0, 240}, {800, kPortraitSize.y + 16},
           {.color = theme::kRed,
            .bottomColor = theme::kGold,
            .radius = 24,
            .border = 8,
            .borderColor = theme::kLeather});
  // Starts with the last story's villain, which is what a chapter beyond the table goes on
  // showing. The table must hold at least one story, or the last entry would be an empty one.
  roster.StoryImage =
      kit::Image(sheet, "Villain", stories.byChapter.back()->_sprite, {0, 240}, kPortraitSize);
  UiText& text = kit::Value(sheet, "Text", {0, -275}, {800, 390}, kit::Dark().Wrapped(),
                            Translations::Of("StoryEndlessText"));
  roster.StoryTextDescription = text;
  roster._CloseStoryWindowButton =
      kit::Button(sheet, "Continue", "StoryContinue", {0, -600}, kit::Tone::Gold);

  auto& writer = window.Add<TypeWriteEffect>();
  // The writer types into the same label that the roster knows as the description.
  writer.textComponent = text;
  writer.typingSpeed = 0.025f;

  writer._characterManager = frame.Manager<CharacterManager>();
  roster.StoryTextWriter = writer;
}
