/*
 * Logs a failure under its culprit, or under "the scene" if null.
 */
#include "platform/scene/Guard.h"

#include "platform/scene/Log.h"

void ReportFailure(const Referent* culprit, const std::exception& failure) {
  Log::Error("{}: {}", culprit ? culprit->Describe() : "the scene", failure.what());
}
