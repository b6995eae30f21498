// Relays that raise their event after a delay. But for the repeating one, a delay ends with the object's
// deactivation.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// Raises LaunchEvent after StartTime and then every RepeatTime seconds. Each start runs a schedule of its
// own.
class CustomInvokeRepeatEvent : public Component {
 public:
  void StartInvoke();
  void StopInvoke();

  float StartTime = 0;
  float RepeatTime = 0;
  Event<> StartInvokeEvent;
  Event<> LaunchEvent;
  Event<> StopInvokeEvent;

 private:
  void InvokeLaunch() { LaunchEvent(); }
};

// Raises its event after a random stretch of real time.
class RandomDelayRelay : public Component {
 public:
  Vec2 RandomStartTime{0};  // the least and the most seconds
  Event<> StartEvent;

 protected:
  Routine WaitAndRaise();
};

class CustomRandomEnable : public RandomDelayRelay {
 private:
  void OnEnable() override { StartRoutine(WaitAndRaise()); }
};

class CustomRandomStart : public RandomDelayRelay {
 private:
  void OnStart() override { StartRoutine(WaitAndRaise()); }
};

class WaitAndRaiseEvent : public Component {
 public:
  // Each call starts its own delay.
  void WaitAndRaise() { StartRoutine(RaiseLater()); }
  void TestNow() { OnRaiseEvents(); }

  float WaitTime = 0;  // seconds of real time
  Event<> OnRaiseEvents;

 private:
  Routine RaiseLater();
};

// A timer in game time that can be paused.
class WaitAndRaiseTimerEvent : public Component {
 public:
  void WaitAndRaiseTimer() { Starter = true; }
  void PauseTimer() { Starter = false; }
  void TestNow() { OnRaiseEvents(); }

  float Timer = 0;  // seconds to run
  Event<> OnRaiseEvents;
  bool Starter = false;
  float _timer = 0;  // seconds run so far

 private:
  void OnFrame() override;
};

// Raises its event at the end of the present frame.
class WaitForNextFrameEvent : public Component {
 public:
  void WaitAndRaise() { StartRoutine(RaiseLater()); }
  void TestNow() { OnRaiseEvents(); }

  float WaitTime = 0;  // has no effect
  Event<> OnRaiseEvents;

 private:
  Routine RaiseLater();
};
