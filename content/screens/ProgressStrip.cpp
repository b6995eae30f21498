#include "content/screens/ProgressStrip.h"

#include "content/levels/LevelFile.h"
#include "content/scenes/BuildOrder.h"
#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "content/ui/Portraits.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/progress/LevelProgressController.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Canvas.h"

namespace {

// The boss's defeat shows the strip at 1.3 times its size, which must still fit the screen. So it is drawn
// small, and its places enlarge it.
constexpr float kPlaceScale = 1.22f;
constexpr Vec2 kIconSize{44, 44};
constexpr float kBackgroundWidth = 1085;  // before the rules scale it to the number of icons

// The rules enlarge the portrait 2.7 times, so this undoes that for a picture drawn in the strip's units.
constexpr float kPortraitUnit = 1 / 2.7f;

// Child 1 is the picture and child 2 the mark of defeat.
void BuildBossPortrait(SceneObject& root) {
  root.Add<UiRect>(Vec2{116, 116});
  const BoxStyle frame{theme::kParchment, Color::Hex(0xC98A52), 20, 5, theme::kLeather};
  kit::Box(root, "Frame", {}, {116, 116}, frame);
  kit::Image(root, "Picture", nullptr, {0, 0}, {106, 106});
  kit::Icon(root, "cross", {}, 104).Object().SetActive(false);
  kit::Value(root, "Name", {-152 * kPortraitUnit, -82 * kPortraitUnit}, {420, 44},
             kit::Light(32).Right().Name());
  for (SceneObject* part : root.Children()) part->SetLocalScale(kPortraitUnit);
}

void BuildRestartArrow(SceneObject& root) {
  root.Add<UiRect>(Vec2{60});
  root.Add<UiImage>(Sprite::Named("arrow-down"), theme::kGold);
}

// The campaign's boss and bonus levels, and the strip's templates.
struct Campaign {
  explicit Campaign(const Catalog&) {
    int scene = kFirstLevelScene;
    for (const std::string& name : LevelNames("Level")) {
      const LevelDescription& level = LevelNamed(name);
      if (level.boss)
        bosses.push_back({level.boss->name, scene, PortraitOf(kBossLooks.at(level.boss->outfit))});
      if (level.kind == LevelKind::Bonus) bonusScenes.push_back(scene);
      ++scene;
    }
  }

  std::vector<BossNameList> bosses;
  std::vector<int> bonusScenes;
  Ref<ObjectTemplate> portrait = CreateTemplate("BossPortrait", BuildBossPortrait);
  Ref<ObjectTemplate> arrow = CreateTemplate("RestartArrow", BuildRestartArrow);
};

void StyleStrip(LevelProgressController& progress) {
  const BoxStyle notch{kWhite, kWhite.Shaded(0.8f), 10, 4, kWhite.Shaded(0.25f)};
  progress.levelSprite = Sprite::Box(notch, kIconSize);
  progress.BossSprite = Sprite::Named("boss", Vec2{84});
  progress.BonusSprite = Sprite::Named("money-bag", Vec2{72});
  progress.BossOffsetY = progress.BonusOffsetY = kIconSize.y + 24;
  progress.ArrowOffsetY = kIconSize.y + 14;
  progress.completedLevelColor = theme::kGold;
  progress.currentLevelColor = Color::Hex(0x6FD14F);
  progress.nextBossColor = Color::Hex(0xE8483B);
  progress.DefaultColor = theme::kGrey;
}

}  // namespace

SceneObject& AddStripPlace(SceneObject& screen, float localHeight) {
  SceneObject& place = kit::Group(screen, "StripPlace", {0, kStripY - localHeight * kPlaceScale});
  place.SetLocalScale(kPlaceScale);
  return place;
}

void AddProgressStrip(const SceneFrame& frame, SceneObject& homeScreen) {
  auto& progress = frame.Manager<LevelProgressController>();
  const auto& campaign = frame.catalog.Get<Campaign>();
  progress.bossLevelIndexes = campaign.bosses;
  progress.bonusLevelIndexes = campaign.bonusScenes;
  progress._ProfilePictures = campaign.portrait;
  progress.ArrowSprite = campaign.arrow;
  progress._saveLoadManager = frame.Manager<SaveLoadManager>();
  progress._canvas = frame.Layer(UiLayer::Home).Get<Canvas>();
  progress._DrawSound = frame.catalog.Get<Sounds>().kill;
  StyleStrip(progress);

  auto& windows = frame.Manager<UiWindowManager>();
  windows.StartScreenPoint = AddStripPlace(homeScreen);
  SceneObject& strip = kit::Group(*windows.StartScreenPoint, "Strip");
  windows.LevelProgressWindow = strip;
  windows._levelProgressController = progress;

  progress._Background =
      kit::Panel(strip, "Background", {}, {kBackgroundWidth, 84}, kit::Surface::Plate).Object();
  // A level after the last boss has no strip.
  progress._Background->SetLocalScale({0, 1, 1});
  progress.levelProgressBar = kit::Row(strip, "Levels", {14, 0}, {800, 84}, 12);
}
