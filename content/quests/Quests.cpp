/*
 * Supplies the daily quest manager with its data, its window templates and its button. The quest
 * window, a quest row and the reward window are built as templates in the catalog, and AddQuests
 * gives them to DailyQuestManager together with the slot count and lifetime from the QuestBook.
 * The templates fix the names and child order of their elements; only the row's icon is filled in
 * by code here, once the row starts.
 */
#include "content/quests/Quests.h"

#include "battle/player/PlayerController.h"
#include "content/quests/QuestBook.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "content/ui/Rewards.h"
#include "core/economy/MoneyController.h"
#include "core/economy/MoneyTransferAnimForQuest.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/UIAnimation.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/QuestData.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/text/TranslatedText.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/UiEffects.h"
#include "toolkit/events/StepRelays.h"

namespace {

constexpr Vec2 kRowSize{920, 250};
constexpr float kRowGap = 20;

// Children 1 and 3 are the amounts of money and of stars.
void AddAmounts(SceneObject& rewardGroup, float scale) {
  SceneObject& amounts = kit::Group(rewardGroup, "Amounts");
  amounts.SetLocalScale(scale);
  // Each pass adds an icon and then its amount, so the children are money icon, money amount, star
  // icon and star amount. Anything inserted before or between them would shift the amounts from
  // positions 1 and 3.
  for (const auto& [icon, y] : {std::pair{"money", 44.f}, std::pair{"star", -44.f}}) {
    kit::Icon(amounts, icon, {-72, y}, 76);
    kit::Value(amounts, std::string{icon} + "Amount", {46, y}, {146, 64}, kit::Dark().Left());
  }
}

void AddFlyers(SceneObject& rewardGroup) {
  using Flyer = MoneyTransferAnimForQuest;
  for (const auto& [icon, type] : {std::pair{"star", Flyer::kStar}, std::pair{"money", Flyer::kMoney}}) {
    UIAnimation& flight = kit::Flight(rewardGroup, icon);
    // The flyer sits on the same object as the animation it drives, one pair for each currency.
    auto& flyer = flight.Object().Add<Flyer>();
    flyer.type = type;
    flyer._uiAnimation = flight;
  }
}

void AddRefresh(SceneObject& rewardGroup) {
  SceneObject& refresh = kit::Group(rewardGroup, "Refresh");
  kit::Icon(refresh, "tick", {-70, 72}, 50);
  kit::Label(refresh, "quests.done", {28, 72}, {130, 50}, kit::Dark(40));
  kit::OfferVideo(kit::VideoButton(refresh, "NewQuest", "quests.new", {0, -26}, {250, 144}), "");
  // Starts hidden, as do the shine and the large tick of the same group, so a new row does not
  // look finished.
  refresh.SetActive(false);
}

void AddRowRewards(SceneObject& row) {
  SceneObject& rewards = kit::Panel(row, "Rewards", {310, 4}, {260, 200}, kit::Surface::Inset).Object();
  rewards.Add<Shine>().SetEnabled(false);
  rewards.Add<TweenPlayer>([](SceneObject& it) {
    return tween::Scale(it, 1.05f, 0.5f).Eased(Ease::InOutSine).Looped(kEndless, LoopKind::Yoyo);
  });

  // The order of these calls sets the child order of the group: amounts, Finished, Refresh,
  // flyers, tick. The reward window's panels keep the same order up to the flyers, so change both
  // together.
  AddAmounts(rewards, 1);
  kit::Button(kit::Group(rewards, "Finished"), "Claim", "quests.claim", {}, kit::Tone::Green, {236, 150});
  AddRefresh(rewards);
  AddFlyers(rewards);
  kit::Icon(rewards, "tick", {}, 140).Object().SetActive(false);
}

void BuildRow(SceneObject& row, const QuestBook& book) {
  constexpr Vec2 kBarAt{-60, -58};
  row.Add<UiRect>(kRowSize);
  kit::PopIn(row);
  kit::Panel(row, "Card", {}, kRowSize, kit::Surface::Card);
  UiText& description = kit::Value(row, "Description", {-60, 42}, {440, 124}, kit::Dark(48).Left().Wrapped());
  UiImage& picture = kit::Icon(row, "quest", {-370, 4}, 136);
  kit::Box(row, "Track", kBarAt, {440, 60}, {.color = theme::kDarkLeather, .radius = BoxStyle::kRound});
  const BoxStyle filling{theme::kGold, theme::kGold.Shaded(0.8f), BoxStyle::kRound};
  // The filling is 12 smaller than the track in both directions, which leaves a rim of 6 all
  // round. It fills from the left, so progress is shown by the fill amount and not by the width.
  kit::Box(row, "Filling", kBarAt, {428, 48}, filling).fill = Fill::FromLeft;
  AddRowRewards(row);
  kit::Value(row, "Progress", kBarAt + Vec2{0, 2}, {300, 54}, kit::Light(40));

  // The description's term is the quest's kind.
  row.Add<StartEvent>().StartEvents.Wire(picture, [&picture, &description, &book] {
    picture.sprite = Sprite::Named(book.iconOfKind.at(description.Object().Get<TranslatedText>().Term()));
  });
}

void BuildQuestWindow(SceneObject& window, int slots) {
  // One gap goes above each row and one below the last. With three slots, say, the list is 3 * 270
  // + 20 = 830 high and the window 1100.
  const float listHeight = slots * (kRowSize.y + kRowGap) + kRowGap;
  const Vec2 size{1020, listHeight + 270};
  const float top = size.y / 2;
  kit::Window(window, "quests.title", size);

  SceneObject& countdown = kit::Group(window, "Countdown", {0, top - 140});
  kit::Icon(countdown, "clock", {-300, 0}, 76);
  kit::Value(countdown, "TimeLeft", {220, 0}, {250, 70}, kit::Dark(52).In(theme::kRed).Left());
  kit::Label(countdown, "quests.renewal", {-85, 0}, {330, 70}, kit::Dark(46));

  SceneObject& list = kit::Group(window, "List", {0, -70});
  kit::Panel(list, "Hollow", {}, {kRowSize.x + 2 * kRowGap, listHeight}, kit::Surface::Inset);
  // Smaller than the hollow by a gap at the top and one at the bottom. For three slots that is
  // 790, exactly three rows and the two gaps between them.
  kit::Column(list, "Rows", {}, {kRowSize.x, listHeight - 2 * kRowGap}, kRowGap)
      .Get<StackLayout>()
      .alignment = Anchor::kTop;

  kit::CloseButton(window, {size.x / 2 - 50, top - 10});
}

void AddClaimPanel(SceneObject& panels, bool doubled) {
  constexpr Vec2 kButtonAt{0, -170}, kButtonSize{390, 150};
  // The two panels stand side by side: each is 430 wide and they are 450 apart, which leaves 20
  // between them.
  const Vec2 place{doubled ? 225 : -225, -30};
  SceneObject& panel =
      kit::Panel(panels, doubled ? "Doubled" : "Normal", place, {430, 550}, kit::Surface::Card).Object();
  if (doubled) {
    UiButton& button = kit::VideoButton(panel, "ClaimDouble", "quests.claimDouble", kButtonAt, kButtonSize);
    button.Object().Add<Shine>();
    kit::OfferVideo(button, "");
  } else {
    kit::Button(panel, "Claim", "quests.claim", kButtonAt, kit::Tone::Green, kButtonSize);
  }
  kit::Label(panel, doubled ? "quests.doubled" : "quests.reward", {0, 215}, {380, 80},
             kit::Dark(58).In(doubled ? theme::kRed : theme::kLeather));

  // Laid out like a row's reward group, but for the two elements that only a row has.
  SceneObject& rewards = kit::Panel(panel, "Rewards", {0, 44}, {380, 240}, kit::Surface::Inset).Object();
  AddAmounts(rewards, 1.25f);
  // The two sparkles stand where a row has Finished and Refresh, so the flyers come at the same
  // place in both groups. They are added to the plain panel too, but inactive, because leaving
  // them out would move the flyers.
  kit::Icon(rewards, "sparkle", {165, 105}, 80).Object().SetActive(doubled);
  kit::Icon(rewards, "sparkle", {-172, -102}, 56).Object().SetActive(doubled);
  AddFlyers(rewards);
}

void BuildRewardWindow(SceneObject& window) {
  kit::Window(window, "quests.rewardTitle", {980, 740});
  SceneObject& panels = kit::Group(window, "Panels");
  AddClaimPanel(panels, false);
  AddClaimPanel(panels, true);
  kit::CloseButton(window, {440, 360});
}

struct QuestTemplates {
  // The window and the row need the book, so they are created in the body, while the reward window
  // needs nothing and has a default initialiser. The lambdas hold the book by reference, so it
  // must live as long as they can run.
  explicit QuestTemplates(const Catalog& catalog) {
    const auto& book = catalog.Get<QuestBook>();
    window = CreateTemplate("QuestWindow", [&book](SceneObject& it) { BuildQuestWindow(it, book.slots); });
    row = CreateTemplate("Quest", [&book](SceneObject& it) { BuildRow(it, book); });
  }

  Ref<ObjectTemplate> window, row;
  Ref<ObjectTemplate> rewardWindow = CreateTemplate("QuestRewardWindow", BuildRewardWindow);
};

}  // namespace

void AddQuests(const SceneFrame& frame, const HomeLayout& home) {
  const auto& book = frame.catalog.Get<QuestBook>();
  const auto& templates = frame.catalog.Get<QuestTemplates>();

  auto& quests = frame.Manager<DailyQuestManager>();
  quests.QuestDatas = book.quests;
  // The same slot count sets the height of the window template, so the rows asked for here just
  // fit the list.
  quests.MaxQuestCount = book.slots;
  quests.hours = book.hours;
  quests.minutes = book.minutes;
  quests.QuestWindow = templates.window;
  quests.QuestPrefab = templates.row;
  quests.RewardWindow = templates.rewardWindow;
  quests.QuestWindowParent = frame.Layer(UiLayer::UnderCounters);
  quests._TransferAudioSound = frame.catalog.Get<Sounds>().coins;
  quests._moneyController = frame.Manager<MoneyController>();
  frame.Manager<PlayerController>()._dailyQuestManager = quests;

  UiButton& button = kit::SideButton(home.rightColumn, "Quests", "quest", "quests.button");
  // The quest window is not placed in the scene here; the manager creates it from the template on
  // a click, under the layer given above.
  button.Clicked.Wire(quests, &DailyQuestManager::CreateQuestWindow);
  quests.NotificationIcon = kit::Badge(button.Object(), {-70, 62}).Object();
  quests.NotificationIcon->SetActive(false);
  frame.Manager<UiWindowManager>().DailyQuestButton = button.Object();
}
