/*
 * Starts, waits out and ends the relays' delays, partly through the platform's schedule and
 * routines and partly by adding up frame times.
 */
#include "toolkit/events/TimedRelays.h"

#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

void CustomInvokeRepeatEvent::StartInvoke() {
  InvokeRepeating("InvokeLaunch", StartTime, RepeatTime, &CustomInvokeRepeatEvent::InvokeLaunch);
  StartInvokeEvent();
}

void CustomInvokeRepeatEvent::StopInvoke() {
  // Ends every schedule that earlier starts left running.
  CancelAllInvokes();
  StopInvokeEvent();
}

Routine RandomDelayRelay::WaitAndRaise() {
  co_await RealSeconds{Random().Range(RandomStartTime.x, RandomStartTime.y)};
  StartEvent();
}

Routine WaitAndRaiseEvent::RaiseLater() {
  co_await RealSeconds{WaitTime};
  OnRaiseEvents();
}

void WaitAndRaiseTimerEvent::OnFrame() {
  // Pausing keeps the time run so far: with Timer at 2, a pause at 1.5 leaves 0.5 to run after the
  // restart.
  if (!Starter) return;
  _timer += Time::Delta();
  if (_timer < Timer) return;
  OnRaiseEvents();
  _timer = 0;
  Starter = false;
}

Routine WaitForNextFrameEvent::RaiseLater() {
  co_await EndOfFrame{};
  OnRaiseEvents();
}
