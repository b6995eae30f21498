// Data assets that hold one value, which every component referring to them reads and writes in place. None
// clamps, notifies or saves: whoever changes a currency refreshes the counters and saves it.
#pragma once

#include <vector>

#include "platform/scene/Asset.h"

namespace KRV_Tools::Variables {

template <class Number>
class SharedNumber : public Asset {
 public:
  explicit SharedNumber(Number value = 0) : Value(value) {}

  void IncreaseValue(Number i) { Value += i; }
  void DecreaseValue(Number i) { Value -= i; }
  void ResetThisValue(Number i) { Value = i; }

  Number Value;
};

class KRVIntVariables : public SharedNumber<int> {
  using SharedNumber::SharedNumber;
};

class KRVFloatVariables : public SharedNumber<float> {
  using SharedNumber::SharedNumber;
};

class KRVBoolVariables : public Asset {
 public:
  explicit KRVBoolVariables(bool value = false) : Value(value) {}

  void ChangeValue(bool NewValue) { Value = NewValue; }

  bool Value;
};

}  // namespace KRV_Tools::Variables

using KRV_Tools::Variables::KRVBoolVariables;
using KRV_Tools::Variables::KRVFloatVariables;
using KRV_Tools::Variables::KRVIntVariables;

class KRVFloatListVariables : public Asset {
 public:
  explicit KRVFloatListVariables(std::vector<float> values = {}) : Value(std::move(values)) {}

  void IncreaseValue(float newValue, int index) { Value.at(index) += newValue; }
  void DecreaseValue(float newValue, int index) { Value.at(index) -= newValue; }
  void ResetThisValue(float newValue, int index) { Value.at(index) = newValue; }
  void AddNewValue(float newValue) { Value.push_back(newValue); }
  // Removes the first element of that value, if there is one.
  void RemoveThisValue(float newValue);
  void ClearAllValues() { Value.clear(); }

  std::vector<float> Value;
};
