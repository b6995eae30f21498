// A timed routine: a coroutine that a component runs with `StartRoutine`. It runs at once up to its first
// wait, and ends when its object is deactivated or destroyed. It takes its arguments by value and is never a
// capturing lambda. It waits with `co_await` for one of the waits below, or for another routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

struct Seconds {
  float duration;
};
struct RealSeconds {
  float duration;
};
struct NextFrame {};
struct EndOfFrame {};

// Names a started routine, to stop it by. The default names none.
enum class RoutineId : uint64_t {};

class [[nodiscard]] Routine {
 public:
  // What a suspended routine is waiting for.
  struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    float duration = 0;
  };

  struct promise_type;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Runs up to the next wait. False once the routine has ended; what it threw is thrown on.
  bool Resume();
  Wait Waiting() const;

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : _handle(handle) {}
  static bool Resume(Handle handle);

  Handle _handle;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(Seconds time) { return Await({Wait::Kind::GameTime, time.duration}); }
  std::suspend_always await_transform(RealSeconds time) {
    return Await({Wait::Kind::RealTime, time.duration});
  }
  std::suspend_always await_transform(NextFrame) { return Await({Wait::Kind::GameTime}); }
  std::suspend_always await_transform(EndOfFrame) { return Await({Wait::Kind::EndOfFrame}); }
  std::suspend_always await_transform(Routine routine) {
    inner = std::move(routine);
    return {};
  }

  std::suspend_always Await(Wait next) {
    wait = next;
    return {};
  }

  Wait wait;
  Routine inner{Handle{}};  // the routine this one is waiting for
  std::exception_ptr failure;
};
