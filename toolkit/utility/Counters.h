// Components that count time or deeds up to a mark, and one that sets the frame rate.
#pragma once

#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

namespace KRV_Tools::Tools {

// A stopwatch in game time that reports every frame and stops itself at its mark.
class KRV_Timer : public Component {
 public:
  float Timer = 0;  // the mark, in seconds
  Event<> OnRaiseEvents;
  KRVEventFloat CurrentTimer;
  KRVEventFloat RaiseWithTimer;
  KRVEventFloat StopTimer;
  KRVEventFloat CurrentTimerWithNormalized;  // the last report may pass 1
  bool Starter = false;
  float _timer = 0;

  void WaitAndRaiseTimer() { Starter = true; }
  void PauseTimer() { Starter = false; }
  void SetStarter(bool Value) { Starter = Value; }
  // Reports the time and discards it.
  void StopTimerFunc();

 private:
  void OnFrame() override;
  void Reset();
};

class KRV_TimeManager : public Component {
 public:
  int TargetFrameRate = 30;

 private:
  void OnStart() override;
};

}  // namespace KRV_Tools::Tools

namespace KRV_Tools::Gameplay {

// Completes when its count reaches the mission's number exactly.
class KRV_Mission : public Component {
 public:
  int MissionNumber = 0;
  Event<> MissionCompleted;
  Event<> MissionIncreased;
  Event<> MissionDecreased;
  bool MissionCompletedOk = false;
  int MissionIncreaserNum = 0;  // the count
  bool MissionsCancel = false;

  void MissionIncrease();
  // Not once it is completed.
  void MissionDecrease();
  void MissionComp();
  void ResetFunc() { ResetMission(); }
  void ResetMission();
  // Starts over unless the number has been reached.
  void CheckMissionCompleteOrNot();
  void CancelMissionScript() { MissionsCancel = true; }
  void ActivateAgainMissionScript() { MissionsCancel = false; }
};

}  // namespace KRV_Tools::Gameplay

using KRV_Tools::Gameplay::KRV_Mission;
using KRV_Tools::Tools::KRV_TimeManager;
using KRV_Tools::Tools::KRV_Timer;
