// One line that the player types. A tap begins the editing; Enter or a press elsewhere ends it.
#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/ui/UiControl.h"

class UiText;

class TextField : public UiControl {
 public:
  Ref<UiText> label;  // shows the text, without markup
  int longest = 16;   // characters that can be typed
  // These give the text, and only after the player's own changes.
  Event<std::string> Changed;
  Event<std::string> EditingEnded;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  bool IsEditing() const { return _editing; }
  void BeginEditing();
  void EndEditing();

 private:
  void OnEnable() override { Show(); }
  void OnFrame() override;
  void OnDisable() override { EndEditing(); }
  void OnRelease(const UiTouch& touch, bool completed) override;

  void TakeTyping();
  bool PressedElsewhere() const;
  void Show();

  std::string _text;
  bool _editing = false;
};
