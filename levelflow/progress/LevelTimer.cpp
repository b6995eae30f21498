/*
 * Takes the time anew each frame from the stored start while the level runs, and writes it as text
 * when completion is set.
 */
#include "levelflow/progress/LevelTimer.h"

#include <fmt/core.h>

#include "platform/scene/Time.h"
#include "platform/ui/UiText.h"

void LevelTimer::SetLevelStart(bool value) {
  startTime = Time::Now();
  LevelStarted = value;
}

void LevelTimer::SetLevelCompleted(bool value) {
  LevelCompleted = value;
  timerText->SetText(fmt::format("{:.2f}", timer));
}

void LevelTimer::OnFrame() {
  if (LevelStarted && !LevelCompleted) timer = Time::Now() - startTime;
}
