/*
 * Keeps delayed work in lists and runs what is due when a Run method is called. An entry lives as
 * long as its owner reference: stopping, cancelling and finishing just empty that reference, and
 * VisitPresent removes such entries after its pass. This lets a routine or call start, stop or
 * cancel others, or itself, while the list is being walked.
 */
#include "platform/scene/Waiting.h"

#include <algorithm>

#include "platform/scene/Guard.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

using WaitKind = Routine::Wait::Kind;

// Sixty frames of a sixtieth of a second must count as one second.
constexpr double kTolerance = 1e-5;

// Visits the entries there are now; a visit may append more.
template <class Entries, class Visit>
void VisitPresent(Entries& entries, Visit visit) {
  // Appending to a std::list keeps iterators valid, and the count taken beforehand leaves new
  // entries for the next pass.
  auto entry = entries.begin();
  for (size_t left = entries.size(); left > 0; --left, ++entry) {
    if (entry->owner) visit(*entry);
  }
  entries.remove_if([](const auto& each) { return !each.owner; });
}

}  // namespace

RoutineId Routines::Start(Component& owner, Routine routine) {
  const RoutineId id{++_started};
  // The routine runs at once up to its first wait, before the caller has its id.
  Resume(_entries.emplace_back(Entry{std::move(routine), owner, id}));
  return id;
}

void Routines::Stop(RoutineId id) {
  for (Entry& entry : _entries) {
    if (entry.id == id) entry.owner = nullptr;
  }
}

void Routines::StopAllOf(const Component& owner) {
  for (Entry& entry : _entries) {
    if (entry.owner.Get() == &owner) entry.owner = nullptr;
  }
}

void Routines::StopInactive() {
  for (Entry& entry : _entries) {
    if (entry.owner && !entry.owner->Object().ActiveInHierarchy()) entry.owner = nullptr;
  }
}

void Routines::RunTimed() {
  VisitPresent(_entries, [](Entry& entry) {
    if (IsDue(entry)) Resume(entry);
  });
}

void Routines::RunEndOfFrame() {
  VisitPresent(_entries, [](Entry& entry) {
    if (entry.waitsFor == WaitKind::EndOfFrame) Resume(entry);
  });
}

bool Routines::IsDue(const Entry& entry) {
  // The frame check keeps a routine that already ran in this frame, at its start for instance,
  // from running again on a wait of zero length.
  if (entry.waitsFor == WaitKind::EndOfFrame || entry.lastFrame == Time::Frame()) return false;
  const double now = entry.waitsFor == WaitKind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow();
  return now + kTolerance >= entry.due;
}

void Routines::Resume(Entry& entry) {
  // Stays false unless the routine reports another wait, so anything else ends it. If the routine
  // stopped itself while running, its owner is already empty and stays so.
  bool waiting = false;
  Guarded(entry.owner, [&] { waiting = entry.routine.Resume(); });
  if (!waiting) {
    entry.owner = nullptr;
    return;
  }
  const Routine::Wait wait = entry.routine.Waiting();
  entry.waitsFor = wait.kind;
  // Counted from now, not from the old due time: a one-second wait due at 5 but resumed at 5.02 is
  // followed by one due at 6.02.
  entry.due = (wait.kind == WaitKind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow()) + wait.duration;
  entry.lastFrame = Time::Frame();
}

void Invocations::Add(Component& owner, std::string_view name, float delay, float interval,
                      std::function<void()> call) {
  _entries.push_back({owner, std::string{name}, Time::PreciseNow() + delay, interval, std::move(call)});
}

void Invocations::Cancel(const Component& owner, std::optional<std::string_view> name) {
  for (Entry& entry : _entries) {
    if (entry.owner.Get() == &owner && (!name || entry.name == *name)) entry.owner = nullptr;
  }
}

bool Invocations::Holds(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(
      _entries, [&](const Entry& entry) { return entry.owner.Get() == &owner && entry.name == name; });
}

void Invocations::RunDue() {
  VisitPresent(_entries, [](Entry& entry) {
    if (Time::PreciseNow() + kTolerance < entry.due) return;
    const Ref<Component> owner = entry.owner;
    if (entry.interval > 0) {
      // Counted from the old due time, so lateness does not add up: due at 5 and run at 5.02, a
      // one-second interval is next due at 6. After a stall, missed calls are made up one per
      // pass.
      entry.due += entry.interval;
    } else {
      // Emptied before the call, so that the call finds Holds false for this entry and can add the
      // same name anew; the copy above still names the owner.
      entry.owner = nullptr;
    }
    Guarded(owner, entry.call);
  });
}
