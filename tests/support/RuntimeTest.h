// The base of tests that drive real components in a headless runtime on a stepped clock. A logged error that
// the test did not take fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

// It is a referent so that it can own listeners: `health.Dead.Add(*this, [&] { ++deaths; })`.
class RuntimeTest : public testing::Test, public Referent {
 protected:
  static constexpr float kFrame = 1.f / 60;

  RuntimeTest();
  ~RuntimeTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // False when `seconds` ran out first.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10);
  // Ends the runtime and begins an empty one.
  void Relaunch(uint64_t seed = 1);

  // A component on an object of its own, set up by `configure` before it wakes.
  template <class T>
  T& Make(const std::function<void(T&)>& configure = {}) {
    T* made = nullptr;
    BuildObject("Object", nullptr, [&](SceneObject& object) {
      made = &object.Add<T>();
      if (configure) configure(*made);
    });
    return *made;
  }

  // Appends `entry` to `journal` whenever the event is raised.
  template <class... Payload>
  void Record(Event<Payload...>& event, std::string entry) {
    event.Add(*this, [this, entry] { journal.push_back(entry); });
  }

  // The errors logged so far, which thereby count as expected.
  std::vector<std::string> TakeErrors();

  std::vector<std::string> journal;
  std::vector<std::string> logLines;  // of every level
  std::optional<Runtime> runtime;

 private:
  std::vector<std::string> _errors;
  Log::Sink _outerSink;
};
