/*
 * Collects typed text while editing and mirrors it, with the caret, in the label. A completed tap
 * starts the editing, and each frame then takes the typing before it looks for a reason to end.
 */
#include "platform/ui/TextField.h"

#include "platform/input/Input.h"
#include "platform/math/Numbers.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiText.h"

namespace {

void DropLastCharacter(std::string& text) {
  // In UTF-8 the later bytes of a character have the form 10xxxxxx; they go first, then the
  // leading byte.
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::SetText(std::string text) {
  _text = std::move(text);
  Show();
}

void TextField::BeginEditing() {
  _editing = true;
  Show();
}

void TextField::EndEditing() {
  // Cleared before the event, so ending twice, or from a handler, raises it once.
  if (!std::exchange(_editing, false)) return;
  Show();
  EditingEnded(_text);
}

void TextField::OnFrame() {
  if (!_editing) return;
  TakeTyping();
  if (Service<Input>().WentDown(Control::Enter) || PressedElsewhere()) EndEditing();
}

void TextField::OnRelease(const UiTouch& /*touch*/, bool completed) {
  if (completed) BeginEditing();
}

void TextField::TakeTyping() {
  std::string text = _text;
  if (Service<Input>().WentDown(Control::Backspace)) DropLastCharacter(text);
  // Typing past the limit is trimmed, but not below the old length, so a longer text set by code
  // stays whole.
  text += Service<Input>().TypedText();
  while (text.size() > _text.size() && CountOf(ReadPlainText(text)) > longest) DropLastCharacter(text);
  if (text == _text) return;
  SetText(text);
  Changed(text);
}

bool TextField::PressedElsewhere() const {
  return std::ranges::any_of(Service<Input>().Fingers(), [this](const Finger& finger) {
    return finger.wentDown && Service<Interface>().HitAt(finger.position).control.Get() != this;
  });
}

void TextField::Show() {
  if (!label) return;
  label->SetReadsMarkup(false);
  label->SetText(_text);
  label->showsCaret = _editing;
}
