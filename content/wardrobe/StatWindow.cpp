/*
 * Builds the window in which money buys three stats and a bandage, and joins it to the managers
 * that act on the clicks. AddManager runs first, because the later steps reach the panel and the
 * player through the upgrade manager. A stat's level is one shared asset, handed to the level
 * system, the panel and, for the two speeds, the setter, so a change to it needs no copying.
 * Opening the window first brings the life stat in line with the first character, then refreshes
 * the texts and buttons.
 */
#include "content/wardrobe/StatWindow.h"

#include "battle/player/PlayerController.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "content/wardrobe/StatLine.h"
#include "content/wardrobe/Training.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/progress/LevelProgressController.h"
#include "levelflow/results/UnlockController.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/hats/PlayerPreview.h"
#include "loadout/stats/UpgradeButton.h"
#include "loadout/stats/UpgradeManager.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiParticles.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/health/KRV_Health.h"
#include "toolkit/upgrades/KRV_LevelSystem.h"

namespace {

constexpr int kFirstLevel = 9;  // unless health carries over, when the bandage is needed from the start
constexpr Vec2 kCardSize{880, 270};
constexpr float kLifeY = 380, kAimY = 90, kReloadY = -200;

struct Card {
  SceneObject& root;
  UiButton& button;
  UiText& price;
};

// The name serves twice, as the object's name and as the end of its translation key: "Life" looks
// up "stats.Life". Wiring the button is left to the caller.
Card AddCard(const SceneFrame& frame, SceneObject& sheet, std::string name, std::string_view icon, float y) {
  SceneObject& card = kit::Panel(sheet, name, {0, y}, kCardSize, kit::Surface::Card).Object();
  kit::Icon(card, icon, {-350, 4}, 124);
  kit::Label(card, "stats." + name, {-70, 76}, {400, 70}, kit::Dark(54).Left());

  UiButton& button = kit::BlankButton(card, "Buy", {284, 0}, {270, 170}, kit::Tone::Green);
  auto& look = button.Object().Add<UpgradeButton>();
  look._button = button;
  look._shiny = button.Object().Add<Shine>();
  look._ButtonAudio = frame.catalog.Get<Sounds>().upgrade;
  // The price, the video offer and the tick all sit in the middle of the button, so they overlap
  // unless all but one are hidden.
  look.UpgradeButtonObject = kit::Group(button.Object(), "ForMoney", {0, 8});
  kit::Icon(*look.UpgradeButtonObject, "money", {-76, 0}, 80);
  UiText& price = kit::Value(*look.UpgradeButtonObject, "Price", {42, 0}, {150, 80}, kit::Light(58));
  look.RewardAdsIcons = kit::Group(button.Object(), "ForVideo", {0, 8});
  kit::Icon(*look.RewardAdsIcons, "video", {-76, 0}, 80);
  kit::Label(*look.RewardAdsIcons, "stats.free", {42, 0}, {150, 80}, kit::Light(50));
  look.CompletedPart = kit::Icon(button.Object(), "tick-white", {0, 8}, 110).Object();
  look._particle = AddSparkles(card, {284, 0}, 10).Object();
  // Closing the window in the middle of a burst would otherwise leave the sparkles switched on,
  // and they would be back at the next opening.
  card.Add<OnDisableEvent>().OnDisableEvents.Wire(*look._particle, &SceneObject::SetActive, false);
  return {card, button, price};
}

// At a stat's top there is no next value, and the arrow that would lead to it gives way to a word that says
// so.
class TopOfStat : public Component {
 public:
  Ref<UiText> next;
  Ref<SceneObject> arrow, word;

 private:
  void OnEnable() override { OnLateFrame(); }

  // Empty text is the only sign of the top, so whoever fills in the next value must clear it
  // there, as FollowFirstCharacter does. Checking each frame catches a change whichever method
  // made it.
  void OnLateFrame() override {
    const bool top = next->Text().empty();
    Show(arrow, !top);
    Show(word, top);
  }
};

void AddTopWord(SceneObject& line, UiText& next) {
  auto& top = line.Add<TopOfStat>();
  top.next = next;
  // The arrow is found by its object name and used without a check, so the line that AddStatLine
  // builds must contain one called "arrow-right".
  top.arrow = *line.FindNamed("arrow-right");
  top.word = kit::Label(line, "stats.top", {70, 0}, {240, 70}, kit::Dark(50).In(theme::kTimber)).Object();
}

UiText& AddLevel(SceneObject& parent, Vec2 position) {
  const kit::Lettering lettering = kit::Dark(theme::kSmallText).In(theme::kTimber).Left();
  kit::Label(parent, "stats.level", position, {110, 50}, lettering);
  return kit::Value(parent, "Level", position + Vec2{100, 0}, {80, 50}, lettering);
}

// Where a stat's texts go in the panel.
struct PanelTexts {
  Ref<UiText>&current, &next, &level;
};

Card AddStat(const SceneFrame& frame, SceneObject& sheet, const Training::Stat& stat, std::string_view icon,
             float y, PanelTexts texts) {
  const Card card = AddCard(frame, sheet, stat.name, icon, y);
  texts.level = AddLevel(card.root, {-215, 14});
  std::tie(texts.current, texts.next) = AddStatLine(card.root, {-84, -64});
  AddTopWord(*texts.next->Object().Parent(), *texts.next);

  // Entries follow the order of the AddStat calls: life, aim, reload. The reference is used up
  // before the next call, since adding to the list may move its elements.
  LevelSystemManagerClass& entry = frame.Manager<KRV_LevelSystem>()._LevelSystemManager.emplace_back();
  entry.LevelName = stat.name;
  entry.Level = stat.level;
  entry.Money = frame.Manager<MoneyController>().Money;
  entry.Price = stat.prices;
  // The index of the last price, not of the last value. Five prices give 4 here, while the values,
  // one more than the prices, run from level 0 to 5.
  entry.MaxLevel = CountOf(stat.prices->Value) - 1;
  entry.LevelPrice = card.price;
  // All three entries get the same two handlers, so the event of the life stat runs the setter as
  // well, though the setter's list holds just the two speeds.
  entry.LevelValueUpdateEvent.Wire(frame.Manager<CharacterManager>(),
                                   &CharacterManager::RecoveryHealthSystem);
  entry.LevelValueUpdateEvent.Wire(frame.Manager<KRV_LevelSystemSetter>(),
                                   &KRV_LevelSystemSetter::UpdateValueFromlist);
  return card;
}

void AddStats(const SceneFrame& frame, SceneObject& sheet, UpgradeManager& upgrades) {
  const auto& stats = frame.catalog.Get<Training>();
  PlayerPreview& panel = *upgrades.playerPreview;
  panel._weaponManager = frame.Manager<WeaponManager>();
  panel.PlayerHealthList = stats.life.values;
  panel.PlayerAimSpeedList = stats.aim.values;
  panel.PlayerReloadSpeedList = stats.reload.values;
  panel.HealthCurrent = stats.life.level;
  panel.AimSpeedCurrent = stats.aim.level;
  panel.ReloadSpeedCurrent = stats.reload.level;

  upgrades.LifeButton = AddStat(frame, sheet, stats.life, "heart", kLifeY,
                                {panel.HealthCurrentText, panel.HealthNextText, panel.HealthLevelText})
                            .button;
  const Card aim = AddStat(frame, sheet, stats.aim, "target", kAimY,
                           {panel.AimSpeedCurrentText, panel.AimSpeedNextText, panel.AimSpeedLevelText});
  upgrades.AimSpeedButton = aim.button;
  upgrades._AimSpeedGroup = aim.root;
  upgrades.ReloadSpeedButton =
      AddStat(frame, sheet, stats.reload, "reload", kReloadY,
              {panel.ReloadSpeedCurrentText, panel.ReloadSpeedNextText, panel.ReloadSpeedLevelText})
          .button;

  // Damage can't be bought here, so it has texts but no button. Its top edge, -440 + 85 = -355,
  // keeps the cards' gap of 20 below the reload card, which ends at -335.
  SceneObject& gun = kit::Panel(sheet, "Damage", {0, -440}, {880, 170}, kit::Surface::Inset).Object();
  kit::Icon(gun, "pistol", {-350, 0}, 124);
  kit::Label(gun, "stats.damage", {-50, 28}, {440, 70}, kit::Dark(54).Left());
  panel.DamageLevelText = AddLevel(gun, {-215, -36});
  panel.DamageText = kit::Value(gun, "Damage", {284, 0}, {250, 90}, kit::Dark(theme::kLargeText));
}

void AddBandage(const SceneFrame& frame, SceneObject& sheet, UpgradeManager& upgrades) {
  // Takes the very place of the aim card, so the two must not be shown together. It starts hidden,
  // and the manager holds both groups.
  const Card card = AddCard(frame, sheet, "Bandage", "bandage", kAimY);
  Hide(card.root);
  upgrades._BandageGroup = card.root;
  upgrades.BandageButton = card.button;
  upgrades._MoneyText = card.price;
  upgrades._BandagePrice = frame.catalog.Get<Training>().bandagePrice;
  upgrades.ResultHealthText =
      kit::Value(card.root, "Gain", {-170, 8}, {200, 60}, kit::Dark().In(theme::kGreen.Shaded(0.7f)).Left());
  card.button.Clicked.Wire(upgrades, &UpgradeManager::AddHealthToPlayer,
                           Ref{card.button.Object().Get<UpgradeButton>()});

  // A bar of its own, so that the battle keeps the player's.
  UiImage& bar = kit::Bar(sheet, "HealthBar", {}, {400, 52}, theme::kRed);
  upgrades.HealthBarGroup = bar.Object().Parent();
  Hide(upgrades.HealthBarGroup);
  upgrades.UpgradeWindow = sheet;
  upgrades.HealthBarPosition = {-70, kAimY - 66, 0};
  const KRV_Health& health = *upgrades._playerController->_health;
  // The cast keeps whole numbers from dividing to 0: 30 of 120 fills a quarter of the bar. The
  // closure refers to the bar and the health themselves, so both must outlive the event.
  bar.Object().Add<UpdateEvent>().UpdateEvents.Wire(
      health, [&] { bar.SetFillAmount(static_cast<float>(health.HealthAi()) / health.Max); });
}

// The two speeds reach the player through the character manager.
void WireSpeeds(const SceneFrame& frame) {
  const auto& stats = frame.catalog.Get<Training>();
  auto& characters = frame.Manager<CharacterManager>();
  auto& entries = frame.Manager<KRV_LevelSystemSetter>()._LevelSystemSetter;
  // Replaces the whole list, so the events have to be wired after it. Index 0 is aim and 1 is
  // reload, which the two lines below rely on.
  entries = {{stats.aim.level, stats.aim.values, {}}, {stats.reload.level, stats.reload.values, {}}};
  entries[0].UpdateValueEvent.Wire(characters, &CharacterManager::SetAimTraining);
  entries[1].UpdateValueEvent.Wire(characters, &CharacterManager::SetReloadTraining);
}

// "Life" lives on as the first character's level, which his own upgrades raise too.
void FollowFirstCharacter(const Training::Stat& life, const CharacterManager& characters,
                          PlayerPreview& panel) {
  const CharacterData& first = characters.Character(0);
  // Characters count levels from 1 and stats from 0, so his level 4 is stat level 3. The max keeps
  // a level of 0 from becoming -1.
  const int level = life.level->Value = std::max(first._level - 1, 0);
  if (level < CountOf(life.values->Value)) {
    // Overwrites the shared list at this level with his real health, so the panel shows that
    // instead of the table's number.
    life.values->ResetThisValue(first._health, level);
  } else {
    // Past the tonics' top, which the panel then leaves alone, his health is still his own.
    panel.HealthCurrentText->SetText(ToText(first._health));
    // The empty text makes TopOfStat put its word in place of the arrow.
    panel.HealthNextText->SetText("");
  }
}

UpgradeManager& AddManager(const SceneFrame& frame) {
  auto& upgrades = frame.Manager<UpgradeManager>();
  upgrades.levelSystem = frame.Manager<KRV_LevelSystem>();
  upgrades.playerPreview = frame.Manager<PlayerPreview>();
  upgrades._playerController = frame.Manager<PlayerController>();
  upgrades._saveLoadManager = frame.Manager<SaveLoadManager>();
  upgrades._levelProgressController = frame.Manager<LevelProgressController>();
  upgrades.moneyController = frame.Manager<MoneyController>();
  upgrades.Analytics = frame.Manager<OstraAnalytics>();
  frame.Manager<UnlockController>()._upgradeManager = upgrades;
  return upgrades;
}

}  // namespace

void AddStatWindow(const SceneFrame& frame, const HomeLayout& home) {
  UpgradeManager& upgrades = AddManager(frame);
  SceneObject& window = kit::Screen(frame.Layer(UiLayer::UnderCounters), "StatWindow");
  // Hidden before its enable handlers are added, so that they wait for the first opening.
  Hide(window);
  SceneObject& sheet = kit::Window(window, "stats.title", {980, 1240}).sheet;
  kit::CloseButton(sheet, {460, 590}).Clicked.Wire(window, &SceneObject::SetActive, false);
  AddStats(frame, sheet, upgrades);
  AddBandage(frame, sheet, upgrades);
  WireSpeeds(frame);

  Event<>& opened = window.Add<OnEnableEvent>().OnEnableEvents;
  auto& characters = frame.Manager<CharacterManager>();
  // Wired ahead of the refreshes below, which would otherwise show the life stat as it was before
  // his latest upgrade. The closure refers to the managers and the stat, not to the frame, which
  // need not last until the window opens.
  opened.Wire(characters, [&characters, &life = frame.catalog.Get<Training>().life, &upgrades] {
    FollowFirstCharacter(life, characters, *upgrades.playerPreview);
  });
  opened.Wire(*upgrades.levelSystem, &KRV_LevelSystem::UpdateText);
  opened.Wire(*upgrades.playerPreview, &PlayerPreview::SetPlayerStats);
  opened.Wire(upgrades, &UpgradeManager::SetBandageButton);
  opened.Wire(upgrades, &UpgradeManager::CheckMoneyForAllButton);

  UiButton& open = kit::SideButton(home.leftColumn, "Doc", "bandage", "stats.button");
  open.Clicked.Wire(window, &SceneObject::SetActive, true);
  // Decided when the scene starts: a saved index of 8 hides the button and 9 shows it, unless the
  // remote setting is 1, which shows it at any index.
  open.Object().Add<StartEvent>().StartEvents.Wire(upgrades, [&] {
    Show(open.Object(), upgrades._saveLoadManager->_OutputSceneIndexNumber >= kFirstLevel ||
                            Remote().ProgressPlayerHealthSystem == 1);
  });
}
