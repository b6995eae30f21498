#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

class UiText;

// Shows a term's translation in the text on its object. The secondary term names the language's typeface;
// with one language there is nothing for it to choose.
class TranslatedText : public Component {
 public:
  static constexpr std::string_view kFontTerm = "Fonts";

  // Takes effect at once, also on an inactive object.
  void SetTerm(std::string_view term, std::string_view secondaryTerm = kFontTerm);
  const std::string& Term() const { return _term; }
  const std::string& SecondaryTerm() const { return _secondaryTerm; }

 private:
  std::string _term;
  std::string _secondaryTerm;
};

// Gives the text that term, adding the component if it has none.
void Translate(UiText& text, std::string_view term);
