/*
 * Loops over the list for each trigger or flag without testing its entries, so it may be empty but
 * must hold no null.
 */
#include "battle/player/FpsAnimController.h"

#include "platform/animation/Animator.h"

void FpsAnimController::SetTrigger(std::string_view name) {
  for (const auto& each : animator) each->SetTrigger(name);
}

void FpsAnimController::ResetTrigger(std::string_view name) {
  for (const auto& each : animator) each->ResetTrigger(name);
}

void FpsAnimController::SetBool(std::string_view name, bool value) {
  for (const auto& each : animator) each->SetBool(name, value);
}
