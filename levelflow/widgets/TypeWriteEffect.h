#pragma once

#include <string>

#include "platform/scene/Component.h"

class CharacterManager;
class UiText;

// A text that types itself, with the selected character's name in place of "{Name}".
class TypeWriteEffect : public Component {
 public:
  void StartText(const std::string& fullText);
  void CancelAnimFunc() { CancelAnim = true; }

  float typingSpeed = 0;  // seconds after each character
  float delayTime = 0;    // seconds before the first
  Ref<UiText> textComponent;
  Ref<CharacterManager> _characterManager;
  bool CancelAnim = false;  // this text and every later one is shown whole

 private:
  Routine Type(std::string text);
};
