/*
 * Checks the order in which event relays reach their listeners and the moments at which timed ones
 * go off. Relays append labels to the shared journal, so an expected list pins down both who heard
 * an event and in which turn. Bus tests go through Listen, which ties a component to the fixture's
 * bus before it wakes. Timed tests stop the clock shortly before and shortly after something is
 * due.
 */
#include "tests/support/RuntimeTest.h"
#include "toolkit/events/CustomEvent.h"
#include "toolkit/events/KRV_EventManager.h"
#include "toolkit/events/KRV_GameEvent.h"
#include "toolkit/events/TimedRelays.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventsTest : public RuntimeTest {
 protected:
  // Names have to be declared here to be heard. "Undeclared" is left out on purpose for the test
  // that raises it.
  EventsTest() { bus->Events = {{"Fire"}, {"Revive"}}; }

  // Each entry records its listener's name and its own place.
  KRV_EventManagerListener& Listen(const std::string& name, std::vector<std::string> entries) {
    return Make<KRV_EventManagerListener>([&](KRV_EventManagerListener& listener) {
      listener.EventManager = bus;
      for (const std::string& entry : entries) {
        // The size is read before the entry is added, so it is the index the entry will have:
        // "late1" is the second entry of "late".
        const std::string label = name + std::to_string(listener.EventListeners.size());
        Record(listener.EventListeners.emplace_back(Listenerlist{entry}).NoneEvent, label);
      }
    });
  }

  Ref<KRV_EventManager> bus = CreateAsset<KRV_EventManager>("Bus");
};

TEST_F(EventsTest, TheBusReachesEnabledListenersInOrderThroughTheirFirstEntryOfTheName) {
  auto& late = Listen("late", {"Revive", "Fire"});
  Listen("twice", {"Fire", "Fire", "Undeclared"});
  late.SetEnabled(false);
  late.SetEnabled(true);
  Listen("off", {"Fire"}).SetEnabled(false);
  for (const char* name : {"Fire", "fire", "Undeclared"}) bus->TriggerEventNone(name);
  // All three come from the one "Fire". The bus reaches "twice" once for each of its two entries,
  // and both times the first entry answers. "late" follows because enabling it again moved it to
  // the end. "fire" and "Undeclared" reach nobody, so names are case-sensitive.
  EXPECT_THAT(journal, ElementsAre("twice0", "twice0", "late1"));
}

TEST_F(EventsTest, APayloadReachesOnlyTheEventOfItsKind) {
  int heard = 0;
  Listen("listener", {"Fire"}).Entry("Fire").IntEvent.Add(*this, [&](int value) { heard += value; });
  auto& trigger = Make<KRV_EventTriggerParamater>();
  trigger.EventManager = bus;
  trigger.EventName = "Fire";
  trigger.EventFired(7);
  trigger.EventFire(3);
  // The second call adds nothing here, or the sum would be 10.
  EXPECT_EQ(heard, 7);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(EventsTest, TheBusWalksItsListByPositionWhileListenersComeAndGo) {
  auto& leaving = Listen("leaving", {"Fire"});
  Listen("skipped", {"Fire"});
  Listen("third", {"Fire"});
  leaving.Entry("Fire").NoneEvent.Add(*this, [&] {
    leaving.SetEnabled(false);
    Listen("newcomer", {"Fire"});
  });
  bus->TriggerEventNone("Fire");
  // When "leaving" drops out at position 0, "skipped" moves into its place and the walk goes on at
  // position 1, which is now "third". The newcomer is appended while the walk is still going, so
  // it is reached in the same round.
  EXPECT_THAT(journal, ElementsAre("leaving0", "third0", "newcomer0"));
}

TEST_F(EventsTest, AnEventAssetCallsTheLatestListenerFirstAndNoneThatHasLeft) {
  auto& event = CreateAsset<KRV_GameEventInt>("Event");
  std::vector<KRV_GameEventIntListener*> listeners;
  for (const char* name : {"A", "B", "C"}) {
    listeners.push_back(&Make<KRV_GameEventIntListener>([&](auto& listener) { listener.Event = event; }));
    Record(listeners.back()->Response, name);
  }
  event.Raise(1);
  // C is called first and switches B off in the middle of the round. B is then passed over, and A
  // still gets its turn.
  listeners[2]->Response.Add(*listeners[1], &Component::SetEnabled, false);
  event.Raise(2);
  EXPECT_THAT(journal, ElementsAre("C", "B", "A", "C", "A"));
}

TEST_F(EventsTest, OnlyTheTwentyfoldRelayRaisesWhileInactive) {
  auto& relay = Make<CustomEvent>();
  auto& twenty = relay.Object().Add<CustomEvent20>();
  Record(relay.CustomEvents, "single");
  Record(twenty.Open17Event, "17");
  relay.CustomEmitterFunc();
  relay.Object().SetActive(false);
  relay.CustomEmitterFunc();
  twenty.Open17();
  EXPECT_THAT(journal, ElementsAre("single", "17"));
}

TEST_F(EventsTest, TheFrameTimerKeepsItsTimeOverAPause) {
  auto& timer = Make<WaitAndRaiseTimerEvent>();
  timer.Timer = 2;
  Record(timer.OnRaiseEvents, "raised");
  timer.WaitAndRaiseTimer();
  RunSeconds(1.5f);
  timer.PauseTimer();
  RunSeconds(3);
  timer.WaitAndRaiseTimer();
  RunSeconds(0.45f);
  // 1.5 s before the pause and 0.45 s after it make 1.95 s, just short of 2. Had the pause
  // counted, or had the time begun anew, one of the two checks would fail.
  EXPECT_THAT(journal, IsEmpty());
  RunSeconds(5);
  EXPECT_THAT(journal, ElementsAre("raised"));
}

TEST_F(EventsTest, OneStopEndsEveryScheduleOfTheRepeater) {
  auto& repeater = Make<CustomInvokeRepeatEvent>();
  repeater.StartTime = 0.5f;
  repeater.RepeatTime = 1;
  Record(repeater.LaunchEvent, "launch");
  repeater.StartInvoke();
  repeater.StartInvoke();
  // Each of the two schedules launches at 0.5 s and 1.5 s, four times in all. The single stop then
  // has to end both, as the count must not grow in the next 2 s.
  RunSeconds(2);
  repeater.StopInvoke();
  RunSeconds(2);
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(EventsTest, DelayedRelaysRunOnRealTime) {
  // With game time held, a relay that counted on it would never come due.
  runtime->HoldGameTime(true);
  auto& fixed = Make<WaitAndRaiseEvent>();
  fixed.WaitTime = 1;
  Record(fixed.OnRaiseEvents, "fixed");
  fixed.WaitAndRaise();
  Record(Make<CustomRandomEnable>([](auto& relay) {
           relay.RandomStartTime = {0.3f, 0.6f};
         }).StartEvent,
         "random");
  RunSeconds(0.25f);
  EXPECT_THAT(journal, IsEmpty());
  // The clock now stands at 1.05 s. The random start was due by 0.6 s and the fixed one at 1 s, so
  // their order is certain whatever was drawn.
  RunSeconds(0.8f);
  EXPECT_THAT(journal, ElementsAre("random", "fixed"));
}

}  // namespace
