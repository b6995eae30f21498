/*
 * Reads all text files into one table at the first lookup and answers from it afterwards. The
 * table is static and lasts as long as the process, while the terms not found are kept in a
 * service.
 */
#include "platform/text/Translations.h"

#include <algorithm>
#include <map>

#include "platform/scene/Log.h"
#include "platform/scene/Service.h"
#include "platform/text/Xml.h"

namespace Translations {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct Missing : Referent {
  std::vector<std::string> terms;
};

void ReadInto(Table& table, const std::string& file) {
  const XmlElement language = XmlElement::Parse(ReadAsset(file), file);
  for (const XmlElement& entry : language.children) {
    const std::string* term = entry.Attribute("key");
    if (!term) throw DataError(file + ": an entry has no key");
    // try_emplace leaves an existing entry alone, so the order of Files decides between
    // duplicates.
    table.try_emplace(*term, entry.text);
  }
}

Table ReadAll() {
  Table table;
  for (const std::string& file : Files()) {
    try {
      ReadInto(table, file);
    } catch (const DataError& error) {
      // The other files are still read. Entries that came before one without a key stay in the
      // table.
      Log::Error("{}", error.what());
    }
  }
  return table;
}

const Table& Texts() {
  static const Table table = ReadAll();
  return table;
}

}  // namespace

bool Has(std::string_view term) { return Texts().contains(term); }

std::string Of(std::string_view term) {
  if (const auto found = Texts().find(term); found != Texts().end()) return found->second;
  std::vector<std::string>& missing = Service<Missing>().terms;
  // An empty term comes back empty without a warning; any other missing term is logged once, at
  // its first lookup.
  if (!term.empty() && std::ranges::find(missing, term) == missing.end()) {
    missing.emplace_back(term);
    Log::Warning("No text has the term \"{}\".", term);
  }
  return std::string(term);
}

const std::vector<std::string>& MissingTerms() { return Service<Missing>().terms; }

std::vector<std::string> Files() { return ListAssets("texts", ".xml"); }

}  // namespace Translations
