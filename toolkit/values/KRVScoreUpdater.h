// Writes an integer asset's value into up to three texts, whenever it is told to.
#pragma once

#include "platform/scene/Component.h"
#include "toolkit/values/SharedValues.h"

class UiText;

namespace KRV_Tools::Variables {

class KRVScoreUpdater : public Component {
 public:
  Ref<KRVIntVariables> Score;
  // On the screen or on a canvas in the world. Any may be left unset.
  Ref<UiText> Text1, Text2, Text3;

  void UpdateText();
};

}  // namespace KRV_Tools::Variables

using KRV_Tools::Variables::KRVScoreUpdater;
