/*
 * Calls the start step of each component once and its repeated steps on every run. A new component
 * waits in `_starting` until RunStarts moves it into the step lists; one that has started before
 * joins them directly. Each component remembers its place in each list, so Withdraw needs no
 * search.
 */
#include "platform/scene/Steps.h"

#include "platform/scene/Guard.h"

void Steps::Enrol(Component& component) {
  if (component._started) {
    Join(component);
  } else {
    _starting.emplace_back(component);
  }
}

void Steps::Join(Component& component) {
  for (int step = 0; step < detail::kStepCount; ++step) {
    if (!(component._steps >> step & 1)) continue;
    component._stepPlaces[step] = static_cast<int>(_lists[step].components.size());
    _lists[step].components.push_back(&component);
  }
}

void Steps::Withdraw(Component& component) {
  for (int step = 0; step < detail::kStepCount; ++step) {
    const int place = std::exchange(component._stepPlaces[step], -1);
    if (place < 0) continue;
    // Emptied rather than erased, because Run may be walking this list and the other components'
    // stored places must stay true.
    _lists[step].components[place] = nullptr;
    _lists[step].hasGaps = true;
  }
}

void Steps::RunStarts() {
  // By position: a start step may enable more components.
  for (size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i].Get();
    // Withdraw leaves `_starting` alone, so a component disabled before its start is skipped here,
    // as is the second entry of one enabled twice.
    if (!component || !component->_running || component->_started) continue;
    component->_started = true;
    Join(*component);
    Guarded(component, [component] { component->OnStart(); });
  }
  _starting.clear();
}

void Steps::Run(detail::Step step, void (Component::*call)()) {
  CloseGaps(step);
  const std::vector<Component*>& components = _lists[step].components;
  // Those enabled meanwhile wait for the next run.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    if (!component) continue;
    try {
      (component->*call)();
    } catch (const std::exception& failure) {
      ReportFailure(component, failure);
    }
  }
}

void Steps::CloseGaps(detail::Step step) {
  List& list = _lists[step];
  if (!std::exchange(list.hasGaps, false)) return;
  std::erase(list.components, nullptr);
  int place = 0;
  // From A, null, C the list becomes A, C, and the stored place of C drops from 2 to 1.
  for (Component* component : list.components) component->_stepPlaces[step] = place++;
}
