/*
 * Copies the score into the texts that are set; Score itself must be.
 */
#include "toolkit/values/KRVScoreUpdater.h"

#include "platform/math/Numbers.h"
#include "platform/ui/UiText.h"

void KRVScoreUpdater::UpdateText() {
  for (const Ref<UiText>& text : {Text1, Text2, Text3}) {
    if (text) text->SetText(ToText(Score->Value));
  }
}
