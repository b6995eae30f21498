/*
 * Remembers both terms on the component and puts the translation of the first into the UiText on
 * the same object.
 */
#include "platform/text/TranslatedText.h"

#include "platform/text/Translations.h"
#include "platform/ui/UiText.h"

void TranslatedText::SetTerm(std::string_view term, std::string_view secondaryTerm) {
  _term = term;
  _secondaryTerm = secondaryTerm;
  Object().Get<UiText>().SetText(Translations::Of(term));
}

void Translate(UiText& text, std::string_view term) {
  text.Object().GetOrAdd<TranslatedText>().SetTerm(term);
}
