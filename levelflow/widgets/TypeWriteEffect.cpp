#include "levelflow/widgets/TypeWriteEffect.h"

#include "loadout/characters/CharacterData.h"
#include "loadout/characters/CharacterManager.h"
#include "platform/text/Strings.h"
#include "platform/ui/UiText.h"

void TypeWriteEffect::StartText(const std::string& fullText) {
  const CharacterData& hero =
      *_characterManager->characterDatas->characterDatas.at(_characterManager->GetSelectedCharacterIndex());
  StartRoutine(Type(ReplaceAll(fullText, "{Name}", hero._characterName)));
}

// The whole text is laid out from the first, so that no word jumps to the next line as it grows.
Routine TypeWriteEffect::Type(std::string text) {
  co_await Seconds{delayTime};
  textComponent->SetText(text);
  const int length = textComponent->CharacterCount();
  for (int shown = 0; shown <= length && !CancelAnim; ++shown) {
    textComponent->visibleCharacters = shown;
    co_await Seconds{typingSpeed};
  }
  textComponent->visibleCharacters = UiText::kAllCharacters;
}
