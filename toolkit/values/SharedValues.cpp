/*
 * Removes a list element by exact float equality, so a nearly equal value finds nothing.
 */
#include "toolkit/values/SharedValues.h"

#include <algorithm>

void KRVFloatListVariables::RemoveThisValue(float newValue) {
  const auto found = std::ranges::find(Value, newValue);
  if (found != Value.end()) Value.erase(found);
}
