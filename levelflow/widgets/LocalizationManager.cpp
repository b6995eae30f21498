/*
 * Builds a text table from XML documents when the manager wakes, and answers lookups by key in the
 * current language. Labels ask the shared instance once, when they start, so a later change of
 * `currentLanguageID` does not reach texts already set.
 */
#include "levelflow/widgets/LocalizationManager.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/text/Xml.h"
#include "platform/ui/UiText.h"

namespace {

// Returns a language only when the whole document has been read, so a file with a bad entry adds
// none of its texts. "ID" is required because lookups select by it, whereas a missing "LANG" just
// leaves the name empty.
Language ReadLanguage(const LanguageFile& file) {
  const XmlElement root = XmlElement::Parse(file.xml, file.name);
  if (root.name != "Language") throw DataError(file.name + ": the root element is not \"Language\"");
  const std::string* idText = root.Attribute("ID");
  const std::optional<int> id = idText ? ParseInt(*idText) : std::nullopt;
  if (!id) throw DataError(file.name + ": \"ID\" is not a whole number");

  const std::string* name = root.Attribute("LANG");
  Language language{name ? *name : "", *id, {}};
  for (const XmlElement& entry : root.children) {
    const std::string* key = entry.Attribute("key");
    if (!key) throw DataError(file.name + ": an entry has no \"key\"");
    language.textKeyValueList.push_back({*key, entry.text});
  }
  return language;
}

}  // namespace

void LocalizationManager::OnWake() {
  instance = this;
  Object().KeepAcrossScenes();
  try {
    // The try block surrounds the loop, so an error keeps the languages read before it and skips
    // the files after it.
    for (const LanguageFile& file : languageFiles) languages.push_back(ReadLanguage(file));
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
  }
}

std::string LocalizationManager::GetText(std::string_view key) const {
  for (const Language& language : languages) {
    // The search continues past a matching language, so several files may share an ID. If a key is
    // missing from the first, the second is searched; if both have it, the first wins.
    if (language.languageID != currentLanguageID) continue;
    for (const TextKeyValue& entry : language.textKeyValueList) {
      if (entry.key == key) return entry.value;
    }
  }
  return "Undefined";
}

void LocalizationUIText::OnStart() {
  if (const Ref<LocalizationManager> table = LocalizationManager::Instance()) {
    Object().Get<UiText>().SetText(table->GetText(key));
  }
}
