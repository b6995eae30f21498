// The game's own XML text table, and the label that reads from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

struct TextKeyValue {
  std::string key;
  std::string value;
};

struct Language {
  std::string languageString;
  int languageID = 0;
  std::vector<TextKeyValue> textKeyValueList;
};

// A named document, as a scene hands it to the table.
struct LanguageFile {
  std::string name;
  std::string xml;
};

// Survives scene loads. Of several, the one that woke last is the instance.
class LocalizationManager : public Component {
 public:
  static Ref<LocalizationManager> Instance() { return instance; }

  // The first entry of that key in the current language's files, or "Undefined".
  std::string GetText(std::string_view key) const;

  int currentLanguageID = 0;
  std::vector<LanguageFile> languageFiles;  // reading stops at the first that is malformed
  std::vector<Language> languages;

 private:
  static inline Ref<LocalizationManager> instance;

  void OnWake() override;
};

// Sets the text on its object from the table, once. Without a table the text stays as it is.
class LocalizationUIText : public Component {
 public:
  std::string key;

 private:
  void OnStart() override;
};
