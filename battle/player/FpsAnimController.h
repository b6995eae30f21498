// Passes each animator command on to all the first-person models, in order.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

class Animator;

class FpsAnimController : public Component {
 public:
  std::vector<Ref<Animator>> animator;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
};
