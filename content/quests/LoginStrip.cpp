/*
 * Builds the login window with one card per day, the button that opens it, and the component that
 * keeps the cards' marks up to date. DailyReward decides what can be claimed and holds the list of
 * buttons; a click grants that day's reward through the MoneyController, and LoginLooks then
 * redraws the marks. Cards, buttons and marks are all stored in day order, and days count from 1
 * while the lists count from 0.
 */
#include "content/quests/LoginStrip.h"

#include "content/quests/QuestBook.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/ui/Kit.h"
#include "content/ui/Rewards.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/widgets/UIAnimation.h"
#include "meta/quests/DailyReward.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Visibility.h"
#include "platform/text/Strings.h"
#include "platform/text/Translations.h"

namespace {

constexpr Vec2 kCardSize{280, 330};
constexpr float kCardGap = 24;
constexpr int kCardsInRow = 3;

// Keeps the marks of the days, and the badge on the home screen, in step with the strip's claims.
class LoginLooks : public Component {
 public:
  struct Day {
    Ref<SceneObject> due, claimed, missed;
  };

  void Refresh() {
    for (int day = 1; day <= CountOf(days); ++day) {
      const Day& marks = days[day - 1];
      Show(marks.due, strip->CanClaim(day));
      Show(marks.claimed, DailyReward::IsClaimed(day));
      // Days before the current one that were never claimed count as missed. With dayCount at 4
      // and only day 2 claimed, days 1 and 3 get the cross, day 2 the tick, and day 4 neither of
      // them.
      Show(marks.missed, day < strip->dayCount && !DailyReward::IsClaimed(day));
    }
    Show(badge, strip->CanClaim(strip->dayCount));
  }

  Ref<DailyReward> strip;
  Ref<SceneObject> badge;
  std::vector<Day> days;

 private:
  void OnStart() override {
    // Added after the strip's own listeners, which record the claim.
    for (const Ref<UiButton>& button : strip->buttons) button->Clicked.Add(*this, &LoginLooks::Refresh);
    Refresh();
  }
};

SceneObject& AddVeil(SceneObject& card, std::string name, Vec2 size, std::string_view icon) {
  const BoxStyle veil{.color = theme::kDarkLeather.WithAlpha(0.5f), .radius = 30};
  SceneObject& cover = kit::Box(card, std::move(name), {}, size, veil).Object();
  kit::Icon(cover, icon, {}, 140);
  return cover;
}

SceneObject& AddDueMark(SceneObject& card, Vec2 size) {
  SceneObject& due = kit::Screen(card, "Due");
  // The rim is 14 larger than the card in each direction, so it reaches 7 beyond every edge.
  kit::Box(due, "Rim", {}, size + 14.f,
           {.color = theme::kGold.WithAlpha(0), .radius = 36, .border = 14, .borderColor = theme::kGold});
  // Centred 14 above the card's lower edge, so the tag hangs over it: with a height of 330 the
  // centre is at -151.
  SceneObject& tag =
      kit::Box(due, "Tag", {0, 14 - size.y / 2}, {220, 84}, kit::StyleOf(kit::Tone::Green)).Object();
  kit::Label(tag, "quests.claim", {0, 7}, {190, 56}, kit::Light(44));
  kit::Pulse(tag);
  return due;
}

// The money is saved with the claim; the icons only show where it went.
void WireReward(UiButton& button, const LoginReward& reward, int day, MoneyController& hub) {
  UIAnimation& flight = kit::Flight(button.Object(), reward.icon);
  // The reward and the day are copied into the listener, while the hub and the flight are held by
  // reference and must live as long as the button can be clicked.
  button.Clicked.Wire(hub, [&hub, &flight, reward, day] {
    hub.Grant(reward.currency, reward.amount);
    hub._OstraAnalytics->TrackResource(true, NameOf(reward.currency), reward.amount, "Other",
                                       "DailyReward:" + ToText(day), kFlowOther);
    // The target is set before CreateImage, which takes no target of its own.
    flight.TargetPointToGo = hub.IconOf(reward.currency);
    flight.CreateImage();
  });
}

// The last day has a row to itself.
UiButton& AddDay(SceneObject& sheet, int day, const LoginReward& reward, LoginLooks& looks) {
  const bool last = day == DailyReward::kDays;
  const Vec2 pitch = kCardSize + Vec2{kCardGap, 2 * kCardGap};
  // With a pitch of 304 by 378, day 5 falls in row 1, column 1, at (0, 42). Day 7 falls in row 2
  // and is forced to the middle column, at (0, -336), with a width of 3 * 304 - 24 = 888, the same
  // as a full row of cards.
  const int row = (day - 1) / kCardsInRow, column = last ? 1 : (day - 1) % kCardsInRow;
  const Vec2 size{last ? kCardsInRow * pitch.x - kCardGap : kCardSize.x, kCardSize.y};

  UiButton& button =
      kit::BareButton(sheet, "Day" + ToText(day), {(column - 1) * pitch.x, 420 - row * pitch.y}, size);
  // A disabled button keeps its colours; the veils show its state instead.
  button.disabledTint = kWhite;
  SceneObject& card = button.Object();
  card.Add<UiImage>(kit::StyleOf(last ? kit::Tone::Gold : kit::Tone::Brown));
  kit::Value(card, "Title", {0, 120}, {240, 64}, kit::Light(),
             ReplaceAll(Translations::Of("login.day"), "{0}", ToText(day)));
  if (last) {
    kit::Icon(card, "chest-open", {-270, 10}, 240);
    kit::Icon(card, "gift", {270, 10}, 200);
  }
  kit::Icon(card, reward.icon, {0, 24}, 124);
  kit::Value(card, "Amount", {0, -72}, {240, 70}, kit::Light(58), ToText(reward.amount));
  // Pushed once per day, in order, because Refresh finds a day's marks at index day - 1. The
  // braces are evaluated from left to right, so the veils are added after the due mark.
  looks.days.push_back({.due = AddDueMark(card, size),
                        .claimed = AddVeil(card, "Claimed", size, "tick"),
                        .missed = AddVeil(card, "Missed", size, "cross")});
  return button;
}

}  // namespace

void AddLoginStrip(const SceneFrame& frame, const HomeLayout& home) {
  auto& strip = frame.Manager<DailyReward>();
  auto& looks = strip.Object().Add<LoginLooks>();
  looks.strip = strip;

  SceneObject& window = kit::Screen(frame.Layer(UiLayer::UnderCounters), "LoginWindow");
  // The window is built once and starts closed; the side button and the close button only switch
  // it on and off.
  window.SetActive(false);
  SceneObject& sheet = kit::Window(window, "login.title", {1000, 1400}).sheet;
  const auto& rewards = frame.catalog.Get<QuestBook>().loginDays;
  for (int day = 1; day <= CountOf(rewards); ++day) {
    UiButton& button = AddDay(sheet, day, rewards[day - 1], looks);
    WireReward(button, rewards[day - 1], day, frame.Manager<MoneyController>());
    strip.buttons.push_back(button);
  }
  kit::Label(sheet, "login.hint", {0, -600}, {880, 110}, kit::Dark(40).Wrapped());
  kit::CloseButton(sheet, {450, 690}).Clicked.Wire(window, &SceneObject::SetActive, false);

  UiButton& open = kit::SideButton(home.rightColumn, "Login", "calendar", "login.button");
  open.Clicked.Wire(window, &SceneObject::SetActive, true);
  looks.badge = kit::Badge(open.Object(), {-70, 62}).Object();
}
