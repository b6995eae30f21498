#include "content/screens/PreLevelWindows.h"

#include "content/boosters/Boosters.h"
#include "content/levels/LevelFile.h"
#include "content/scenes/SceneFrame.h"
#include "content/tables/Addresses.h"
#include "content/ui/Kit.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/UiEffects.h"

namespace {

constexpr Vec2 kCardSize{450, 800};
constexpr Vec2 kCardButtonSize{380, 160};
constexpr float kCardTitleY = 320, kCardPictureY = 90, kCardRewardY = -130, kCardButtonY = -285;

// Child 1 is the picture and child 2 the button.
void AddOrdinaryCard(SceneObject& window) {
  SceneObject& card = kit::Panel(window, "Ordinary", {-240, -70}, kCardSize, kit::Surface::Card).Object();
  kit::Label(card, "pick.ordinary", {0, kCardTitleY}, {400, 80}, kit::Dark(56));
  kit::Image(card, "Picture", nullptr, {0, kCardPictureY}, {280, 280});
  kit::Button(card, "Play", "pick.play", {0, kCardButtonY}, kit::Tone::Brown, kCardButtonSize);
  kit::Label(card, "pick.usualReward", {0, kCardRewardY}, {400, 70}, kit::Dark(44).In(theme::kTimber));
}

// Child 3 is the video icon, which a free pick hides.
void AddAcceptButton(SceneObject& card) {
  SceneObject& button =
      kit::Button(card, "Accept", "pick.play", {0, kCardButtonY}, kit::Tone::Green, kCardButtonSize).Object();
  button.Add<Shine>();
  for (const float x : {-140.f, 140.f}) kit::Icon(button, "sparkle", {x, 7}, 48).color = theme::kCream;
  kit::Icon(button, "video", {-160, 72}, 104);
}

// Child 1 is the button, 2 the title, 3 the reward, and 4 to 6 the hard, horse and train pictures.
void AddPremiumCard(SceneObject& window) {
  const BoxStyle gilded{Color::Hex(0xFFE9A8), theme::kGold, 30, 8, Color::Hex(0xA8701A)};
  SceneObject& card = kit::Box(window, "Premium", {240, -70}, kCardSize, gilded).Object();
  kit::Rays(card, {0, kCardPictureY}, 430).color = theme::kCream;
  AddAcceptButton(card);
  kit::Label(card, "Hard Level", {0, kCardTitleY}, {400, 80}, kit::Dark(56).In(theme::kRed));

  SceneObject& reward = kit::Group(card, "Reward", {0, kCardRewardY});
  kit::Value(reward, "Factor", {95, 2}, {170, 100}, kit::Light(84).Left());
  kit::Icon(reward, "money", {-125, 0}, 84);
  kit::Icon(reward, "star", {-50, 0}, 84);
  for (const char* picture : {"skull", "horse", "train"}) {
    kit::Icon(card, picture, {0, kCardPictureY}, 270).Object().SetActive(false);
  }
}

// Child 1 closes it, child 3 is the ordinary level's card and child 5 the premium level's.
void BuildPickLevel(SceneObject& window) {
  kit::Panel(kit::Dimmer(kit::AsScreen(window)).Object(), "Sheet", {}, {1020, 1080});
  kit::CloseButton(window, {465, 530});
  kit::Banner(window, "pick.title", {0, 540}, 720);
  AddOrdinaryCard(window);
  kit::Label(window, "pick.hint", {0, 398}, {920, 70}, kit::Dark(44));
  AddPremiumCard(window);
}

// Child 1 is the sheet and child 2 closes the window. On the sheet, children 1 and 2 open the two pages and
// child 3 closes; 5 and 7 are the first page's reward and tick, 4 and 6 the second's. Each gift goes into
// the stock of a booster, which the reward shows by its own icon and name.
void BuildCommunity(SceneObject& window, const Boosters& boosters) {
  constexpr float kFirstY = 60, kSecondY = -150, kBadgeX = 290;
  const BoosterData& heal = boosters.OfKind("Heal");
  const BoosterData& deadEye = boosters.OfKind("Multi");
  SceneObject& sheet = kit::Window(window, "community.title", {940, 1000}).sheet;
  kit::Button(sheet, "FirstPage", "community.first", {-130, kFirstY}, kit::Tone::Blue, {560, 170});
  kit::Button(sheet, "SecondPage", "community.second", {-130, kSecondY}, kit::Tone::Blue, {560, 170});
  kit::Button(sheet, "Later", "community.later", {0, -370}, kit::Tone::Brown, {420, 150});
  for (const auto& [booster, y] : {std::pair{&deadEye, kSecondY}, {&heal, kFirstY}}) {
    SceneObject& badge = kit::Group(sheet, "Reward", {kBadgeX, y + 14});
    kit::Image(badge, "Icon", booster->_BoosterImage, {-40, 0}, {120, 120});
    kit::Value(badge, "Amount", {80, 0}, {100, 80}, kit::Dark(64), "+3");
  }
  for (const float y : {kSecondY, kFirstY})
    kit::Icon(sheet, "tick", {kBadgeX, y + 14}, 120).Object().SetActive(false);
  for (const auto& [booster, y] : {std::pair{&heal, kFirstY}, {&deadEye, kSecondY}})
    kit::Value(sheet, "Booster", {kBadgeX, y - 66}, {260, 50}, kit::Dark(36).In(theme::kTimber),
               booster->_BoosterName);
  kit::Label(sheet, "community.text", {0, 290}, {800, 180}, kit::Dark().Wrapped());
  kit::CloseButton(window, {440, 480});
}

struct PreLevelTemplates {
  explicit PreLevelTemplates(const Catalog& catalog)
      : community(CreateTemplate("Community", [&boosters = catalog.Get<Boosters>()](SceneObject& window) {
          BuildCommunity(window, boosters);
        })) {}

  Ref<ObjectTemplate> pickLevel = CreateTemplate("PickLevel", BuildPickLevel);
  Ref<ObjectTemplate> community;
  std::vector<std::string> horseLevels = LevelNames("Horse");
  std::vector<std::string> trainLevels = LevelNames("Train");
};

}  // namespace

void AddPreLevelWindows(const SceneFrame& frame) {
  auto& windows = frame.Manager<UiWindowManager>();
  const auto& templates = frame.catalog.Get<PreLevelTemplates>();
  windows.PickLevelWindow = templates.pickLevel;
  windows.HorseLevels = templates.horseLevels;
  windows.TrainLevels = templates.trainLevels;
  windows.SocialMediaWindow = templates.community;
  windows.firstCommunityAddress = frame.catalog.Get<Addresses>().firstCommunityPage;
  windows.secondCommunityAddress = frame.catalog.Get<Addresses>().secondCommunityPage;
}
