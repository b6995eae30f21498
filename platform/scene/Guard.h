// Wherever the runtime calls into the game, a throw is logged with the culprit's path and the frame goes on.
#pragma once

#include <exception>

#include "platform/scene/Ref.h"

void ReportFailure(const Referent* culprit, const std::exception& failure);

template <class Call>
void Guarded(Ref<const Referent> culprit, Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    ReportFailure(culprit.Get(), failure);
  }
}
