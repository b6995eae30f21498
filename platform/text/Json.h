#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/AssetFiles.h"

// One value of a parsed JSON document. It knows where it stands, so asking it for something it is not
// throws a DataError such as "levels/07.json: enemies[2].health: expected a whole number".
class Json {
 public:
  // `source` names the text in errors: a file or a settings key.
  static Json Parse(std::string_view text, std::string source);
  static Json Load(std::string_view assetName);

  bool IsObject() const;
  bool IsArray() const;
  bool IsText() const;
  bool IsNumber() const;

  int Int() const;
  float Float() const;
  double Double() const;
  bool Bool() const;
  std::string Text() const;
  // The value written out again as JSON.
  std::string Written() const;

  std::vector<Json> Items() const;

  bool Has(std::string_view member) const;
  Json operator[](std::string_view member) const;
  // In the order of the document.
  std::vector<std::string> MemberNames() const;

  // Optional members: a missing one gives the fallback, one of the wrong type is still refused.
  int Int(std::string_view member, int fallback) const;
  float Float(std::string_view member, float fallback) const;
  bool Bool(std::string_view member, bool fallback) const;
  std::string Text(std::string_view member, std::string_view fallback) const;
  std::vector<Json> Items(std::string_view member) const;

  // Where this text stands among `names`; any other text is refused.
  int IndexIn(const std::vector<std::string_view>& names) const;
  // Refuses an object with any other member, which is most likely a misspelt optional one.
  void AllowOnly(const std::vector<std::string_view>& members) const;

  // For the reader's own checks: throws a DataError that names this value's place.
  [[noreturn]] void Refuse(std::string_view reason) const;

 private:
  struct Document;
  struct Access;

  Json(std::shared_ptr<const Document> document, const void* value, std::string place);

  std::shared_ptr<const Document> _document;
  const void* _value;
  std::string _place;
};

// The text as a JSON string, quotes included.
std::string JsonQuoted(std::string_view text);
