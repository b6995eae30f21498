// The two kinds of delayed work that components leave with the runtime: routines and invocations.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

class Routines {
 public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);
  // Ends those whose objects have been deactivated.
  void StopInactive();

  void RunTimed();
  void RunEndOfFrame();

 private:
  struct Entry {
    Routine routine;
    Ref<Component> owner;  // empty once the routine has ended or been stopped
    RoutineId id;
    Routine::Wait::Kind waitsFor = Routine::Wait::Kind::GameTime;
    double due = 0;
    uint64_t lastFrame = 0;
  };

  static void Resume(Entry& entry);
  static bool IsDue(const Entry& entry);

  std::list<Entry> _entries;
  uint64_t _started = 0;
};

class Invocations {
 public:
  // An `interval` of 0 calls once.
  void Add(Component& owner, std::string_view name, float delay, float interval, std::function<void()> call);
  // With no name, all of the owner's.
  void Cancel(const Component& owner, std::optional<std::string_view> name);
  bool Holds(const Component& owner, std::string_view name) const;

  void RunDue();

 private:
  struct Entry {
    Ref<Component> owner;  // empty once done or cancelled
    std::string name;
    double due;
    float interval;
    std::function<void()> call;
  };

  std::list<Entry> _entries;
};
