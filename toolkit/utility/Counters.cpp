/*
 * Counts game time or mission steps and raises events on the way and at the mark. A timer runs
 * while Starter is set and clears itself at the end; a mission keeps its count until it is reset.
 */
#include "toolkit/utility/Counters.h"

#include "platform/render/Display.h"
#include "platform/scene/Time.h"
#include "toolkit/values/KRV_Math.h"

void KRV_Timer::OnFrame() {
  if (!Starter) return;
  _timer += Time::Delta();
  CurrentTimer(_timer);
  // At 0.5 of 2 seconds this reports 0.25. A mark of 0 would divide by zero, so it reports 1.
  CurrentTimerWithNormalized(Timer > 0 ? KRV_Math::Remap(_timer, 0, Timer, 0, 1) : 1);
  if (_timer < Timer) return;
  OnRaiseEvents();
  RaiseWithTimer(_timer);
  Reset();
}

void KRV_Timer::StopTimerFunc() {
  StopTimer(_timer);
  Reset();
}

void KRV_Timer::Reset() {
  _timer = 0;
  Starter = false;
}

void KRV_TimeManager::OnStart() { Service<Display>().targetFrameRate = TargetFrameRate; }

void KRV_Mission::MissionIncrease() {
  if (MissionsCancel) return;
  ++MissionIncreaserNum;
  MissionIncreased();
  // Equality completes the mission once on the way up: with a number of 3, a fourth step only
  // raises MissionIncreased.
  if (MissionIncreaserNum == MissionNumber) MissionComp();
}

void KRV_Mission::MissionDecrease() {
  if (MissionCompletedOk || MissionsCancel) return;
  --MissionIncreaserNum;
  MissionDecreased();
}

void KRV_Mission::MissionComp() {
  MissionCompleted();
  MissionCompletedOk = true;
}

void KRV_Mission::ResetMission() {
  MissionCompletedOk = false;
  MissionIncreaserNum = 0;
}

void KRV_Mission::CheckMissionCompleteOrNot() {
  if (MissionIncreaserNum < MissionNumber) ResetMission();
}
