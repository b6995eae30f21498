// Relays that raise their event at a step in the life of their object.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// Listeners must be wired before the object wakes, as this raise is not repeated for latecomers.
class AwakeEvent : public Component {
 public:
  Event<> AwakeEvents;

 private:
  void OnWake() override { AwakeEvents(); }
};

class StartEvent : public Component {
 public:
  Event<> StartEvents;

 private:
  void OnStart() override { StartEvents(); }
};

// Raises in every frame the component gets, so whatever is wired here should be cheap.
class UpdateEvent : public Component {
 public:
  Event<> UpdateEvents;

 private:
  void OnFrame() override { UpdateEvents(); }
};

class OnEnableEvent : public Component {
 public:
  Event<> OnEnableEvents;

 private:
  void OnEnable() override { OnEnableEvents(); }
};

// Counterpart of OnEnableEvent, for undoing what that one set up.
class OnDisableEvent : public Component {
 public:
  Event<> OnDisableEvents;

 private:
  void OnDisable() override { OnDisableEvents(); }
};
