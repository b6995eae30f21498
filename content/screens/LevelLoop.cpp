/*
 * Builds the screens round a level's battle and joins the managers behind them through references
 * and events. `AddLevelLoop` sets the references between managers first, then adds the screens,
 * and wires the events last, because the wiring dereferences objects such as
 * `unlock.FailScreenWindow` and `windows.UIScoreGroup`. Level start, win, fail and revive each
 * have a relay object in the scene that a manager holds, and each relay also raises the matching
 * event in `Moments`. Handlers on a relay depend on running in the order they are wired, above all
 * those for a win.
 */
#include "content/screens/LevelLoop.h"

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "content/levels/LevelDescription.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/BossDefeat.h"
#include "content/screens/Counters.h"
#include "content/screens/FailScreen.h"
#include "content/screens/HomeFront.h"
#include "content/screens/HomeLayout.h"
#include "content/screens/Moments.h"
#include "content/screens/Notices.h"
#include "content/screens/PreLevelWindows.h"
#include "content/screens/ProgressStrip.h"
#include "content/screens/WinScreen.h"
#include "content/sounds/Sounds.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/progress/LevelTimer.h"
#include "levelflow/progress/TutorialChanger.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/ui/Canvas.h"
#include "toolkit/events/TimedRelays.h"

namespace {

// Time to see the cowboy fall, and for a finger that was aiming to lift.
constexpr float kFailScreenDelay = 1.3f;

// The managers that the loop connects.
struct Loop {
  // Must stay the first member: `Loop{frame}` supplies only this one, and the initialisers below
  // read it to look up the rest.
  const SceneFrame& frame;
  PlayerController& player = frame.Manager<PlayerController>();
  EnemyLevelManager& roster = frame.Manager<EnemyLevelManager>();
  WeaponManager& weapons = frame.Manager<WeaponManager>();
  SaveLoadManager& saves = frame.Manager<SaveLoadManager>();
  MenuController& menu = frame.Manager<MenuController>();
  MoneyController& hub = frame.Manager<MoneyController>();
  OstraAnalytics& analytics = frame.Manager<OstraAnalytics>();
  UiWindowManager& windows = frame.Manager<UiWindowManager>();
  UnlockController& unlock = frame.Manager<UnlockController>();
  LevelTimer& stopwatch = frame.Manager<LevelTimer>();
  Moments& moments = frame.Manager<Moments>();
  const Sounds& sounds = frame.catalog.Get<Sounds>();

  void ConnectWindowManager() const;
  void ConnectUnlockController() const;
  void ConnectHubAndAnalytics() const;
  void WireLevelStart(SceneObject& homeScreen) const;
  void WireWin(const WinScreen& screen) const;
  void WireFail() const;
  void WireRevive() const;
  void WireTutorial() const;

  // Puts the relay on a child of its own under the scene root, so hiding a screen does not switch
  // the relay off with it.
  CustomEvent& AddRelay(std::string name) const {
    return frame.root.AddChild(std::move(name)).Add<CustomEvent>();
  }
  // Forwards by raising `moment` when `from` fires, so handlers wired to the moment after this
  // call still run. The lambda refers to the moment itself, which therefore has to live as long as
  // `from` can fire.
  void PassOn(Event<>& from, Event<>& moment) const {
    from.Wire(moments, [&moment] { moment(); });
  }
};

// The window manager and the roster need each other, so the last line sets the way back.
// `ConnectUnlockController` does the same for the roster and `unlock`.
void Loop::ConnectWindowManager() const {
  windows._playerController = player;
  windows._unlockController = unlock;
  windows._saveLoadManager = saves;
  windows._moneyController = hub;
  windows._enemyLevelManager = roster;
  windows._weaponManager = weapons;
  windows._ostraAnalytics = analytics;
  windows._menuController = menu;
  windows.KrvMusicManager1 = frame.sound.menuMusic;
  windows.KrvMusicManager2 = frame.sound.fightMusic;
  windows.UICanvas03 = frame.Layer(UiLayer::Top).Get<Canvas>();
  windows.UnderLoadingParent = frame.Layer(UiLayer::Windows);
  windows.UnderScoreParent = frame.Layer(UiLayer::UnderCounters);
  windows._ButtonClickSound = sounds.button;
  windows._battleStartSound = sounds.battleStart;
  roster._uiWindowManager = windows;
}

// `weaponDataCenter` and `Money` are read out of their managers here, while the scene is being
// built, not when the level ends.
void Loop::ConnectUnlockController() const {
  unlock._weaponManager = weapons;
  unlock.weaponDataCenter = weapons.weaponDataCenter;
  unlock._uiWindowManager = windows;
  unlock._playerController = player;
  unlock.enemyLevelManager = roster;
  unlock.moneyController = hub;
  unlock.menuController = menu;
  unlock._Money = saves.Money;
  roster._unlockController = unlock;
  roster.saveLoadManager = saves;
}

void Loop::ConnectHubAndAnalytics() const {
  hub._OstraAnalytics = analytics;
  hub.unlockController = unlock;
  hub.playerController = player;
  analytics.saveLoadManager = saves;
  analytics.playerController = player;
  analytics.enemyLevelManager = roster;
  analytics.unlockController = unlock;
  analytics.menuController = menu;
  analytics.weaponManager = weapons;
}

// Swaps the home screen for the battle's own objects before the player, the stopwatch and the
// analytics hear of the start. `menu.InGame` and `windows.UIScoreGroup` are dereferenced while
// wiring, so both must be set by then.
void Loop::WireLevelStart(SceneObject& homeScreen) const {
  windows.LevelStartEvent = AddRelay("LevelStart");
  Event<>& start = windows.LevelStartEvent->CustomEvents;
  start.Wire(homeScreen, &SceneObject::SetActive, false);
  start.Wire(*windows.UIScoreGroup, &SceneObject::SetActive, false);
  start.Wire(*menu.InGame, &SceneObject::SetActive, true);
  // The handler keeps its own copy of `sound`, as it runs long after this function has returned
  // and `frame` is only a reference.
  start.Wire(menu, [sound = frame.sound] { sound.StartFightMusic(); });
  start.Wire(player, &PlayerController::LevelStarted);
  start.Wire(stopwatch, &LevelTimer::SetLevelStart, true);
  start.Wire(analytics, &OstraAnalytics::LevelStarted);
  start.Wire(analytics, &OstraAnalytics::LevelGun);
  // Last, so that features joining through `Moments` find the home screen hidden and the player
  // already started.
  PassOn(start, moments.levelStarted);
}

// Wires three relays that the roster holds: the win itself, then the earnings, then the choice
// with the multiplier. The last two only switch on parts of the win screen, so `screen` must have
// been built before this call.
void Loop::WireWin(const WinScreen& screen) const {
  roster.LevelCompleted01Private = AddRelay("LevelWon");
  Event<>& won = roster.LevelCompleted01Private->CustomEvents;
  // His last stick of dynamite can win the level after he has fallen.
  won.Wire(*unlock.FailScreenWindow, &SceneObject::SetActive, false);
  won.Wire(player, &PlayerController::SuccessLevelCompleted);
  won.Wire(stopwatch, &LevelTimer::SetLevelCompleted, true);
  won.Wire(analytics, &OstraAnalytics::LevelCompleted);
  won.Wire(analytics, &OstraAnalytics::LevelStats);
  won.Wire(windows, &UiWindowManager::HotEOLLevelIndexIncrease);
  won.Wire(windows, &UiWindowManager::HotEOLCheck);
  won.Wire(windows, &UiWindowManager::ChestRoomIncreaseLevelIndex);
  // Has to stay ahead of `UnlockController::Win`, or features that count the win would see the
  // next level's number.
  PassOn(won, moments.levelWon);
  // Everything above goes by the level number, which this advances.
  won.Wire(unlock, &UnlockController::Win);
  won.Wire(menu, &MenuController::WinGameFunc);
  // The score group is hidden at level start and comes back in two places: here on a win, and
  // after the delay on a fail.
  won.Wire(*windows.UIScoreGroup, &SceneObject::SetActive, true);
  won.Wire(hub, &MoneyController::SetStatsEarnMoneyAndStar);
  won.Wire(hub, &MoneyController::ShowBanner);
  won.Wire(*sounds.win, &SimpleAudioEvent::Play, nullptr);

  roster.LevelCompleted02Private = AddRelay("ShowEarnings");
  roster.LevelCompleted02Private->CustomEvents.Wire(screen.earnings, &SceneObject::SetActive, true);
  roster.LevelCompleted03Private = AddRelay("OfferMultiplier");
  roster.LevelCompleted03Private->CustomEvents.Wire(screen.choice, &SceneObject::SetActive, true);
  unlock.ClaimAnimFinishedEvent.Wire(*sounds.window, &SimpleAudioEvent::Play, nullptr);
}

// Two sources lead to `moments.failed`: the `LevelFailed` relay and the player's death. What both
// share is wired to the moment, not to either source, so it is written once. The work then splits
// in two: the handlers on the moment act at once, while those on `pause.OnRaiseEvents` wait for
// `kFailScreenDelay`.
void Loop::WireFail() const {
  // For a fail without a death: a lost duel, a house battle's clock.
  unlock.FailEvent = AddRelay("LevelFailed");
  unlock.FailEvent->CustomEvents.Wire(player, &PlayerController::FailLevelFunc);
  PassOn(unlock.FailEvent->CustomEvents, moments.failed);
  // A death comes from the player, so it skips the relay and with it `FailLevelFunc`, which tells
  // the player of a fail that began elsewhere.
  PassOn(player.PlayerDead, moments.failed);

  // The wait sits on the relay's own object, so the two are switched on and off together.
  auto& pause = unlock.FailEvent->Object().Add<WaitAndRaiseEvent>();
  pause.WaitTime = kFailScreenDelay;
  moments.failed.Wire(*menu.InGame, &SceneObject::SetActive, false);
  moments.failed.Wire(analytics, &OstraAnalytics::LevelFailed);
  moments.failed.Wire(analytics, &OstraAnalytics::LevelStats);
  moments.failed.Wire(*sounds.fail, &SimpleAudioEvent::Play, nullptr);
  moments.failed.Wire(pause, &WaitAndRaiseEvent::WaitAndRaise);
  // This is for a win that comes during the wait, say 0.5 seconds after the fall, when the fail
  // screen is not yet open. A win after the 1.3 seconds is met by `WireWin`, which hides the open
  // window.
  moments.levelWon.Wire(pause.Object(), &SceneObject::SetActive, false);

  // From here on the handlers belong to the end of the wait; anything that must happen at the
  // moment of failing goes on `moments.failed` above.
  Event<>& open = pause.OnRaiseEvents;
  open.Wire(unlock, &UnlockController::CheckFailWindowForProgress);
  open.Wire(menu, &MenuController::DeadGameFunc);
  open.Wire(*windows.UIScoreGroup, &SceneObject::SetActive, true);
  open.Wire(windows, &UiWindowManager::FailScreenUpgradeCheck);
}

void Loop::WireRevive() const {
  unlock.ReviveSuccessEvent = AddRelay("Revived");
  unlock.ReviveSuccessEvent->CustomEvents.Wire(*sounds.heal, &SimpleAudioEvent::Play, nullptr);
  PassOn(unlock.ReviveSuccessEvent->CustomEvents, moments.revived);
}

// Called for tutorial levels only, so other levels send no tutorial steps. A step's start and
// failure follow the moments, but its completion comes from the roster's own `TutorialCompleted`,
// not from the win.
void Loop::WireTutorial() const {
  auto& changer = frame.Manager<TutorialChanger>();
  changer._saveLoadManager = saves;
  changer._playerController = player;
  moments.levelStarted.Wire(analytics, &OstraAnalytics::TutorialStepStarted, "Bottles");
  roster.TutorialCompleted.Wire(analytics, &OstraAnalytics::TutorialStepCompleted);
  moments.failed.Wire(analytics, &OstraAnalytics::TutorialStepFailed);
  moments.levelWon.Wire(analytics, &OstraAnalytics::PushNotification);
}

}  // namespace

void AddLevelLoop(const SceneFrame& frame, const HomeLayout& home, const PlayerRig& rig,
                  const LevelDescription& level) {
  // A local is enough: the handlers refer to the managers and moments, and none of them captures
  // the `Loop`.
  const Loop loop{frame};
  loop.ConnectWindowManager();
  loop.ConnectUnlockController();
  loop.ConnectHubAndAnalytics();
  loop.unlock.InGameButtonRoot = rig.inGameButtons;
  // Assigned for every kind of level, so a level that is not a duel sets it to false.
  loop.windows.DuelMode = level.kind == LevelKind::Duel;

  AddCounters(frame);
  AddToastAndNetworkWarning(frame);
  AddProgressStrip(frame, home.front);
  AddHomeFront(frame, home, level);
  AddPreLevelWindows(frame);
  AddFailScreen(frame);
  AddBossDefeat(frame);

  // Handlers run in wiring order, so whatever the calls above have wired to a moment comes before
  // what is wired to it from here on.
  loop.WireLevelStart(home.root);
  loop.WireWin(AddWinScreen(frame));
  loop.WireFail();
  loop.WireRevive();
  if (level.kind == LevelKind::Tutorial) loop.WireTutorial();
}
