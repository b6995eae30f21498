#include "platform/scene/Routine.h"

bool Routine::Resume() { return Resume(_handle); }

// Works on the handle alone: the `Routine` may be moved while its body runs.
bool Routine::Resume(Handle handle) {
  promise_type& promise = handle.promise();
  do {
    if (promise.inner._handle) {
      if (promise.inner.Resume()) return true;
      promise.inner = Routine{Handle{}};
    }
    handle.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
  } while (promise.inner._handle);
  return !handle.done();
}

Routine::Wait Routine::Waiting() const {
  const promise_type& promise = _handle.promise();
  return promise.inner._handle ? promise.inner.Waiting() : promise.wait;
}
