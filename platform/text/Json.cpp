/*
 * Parses a text into a shared document and hands out Json values, each a pointer into that
 * document plus the path that led there. Items and operator[] extend the path as they descend, and
 * the typed readers check the value before converting it. Failed checks end in Refuse, which
 * builds the error from the document's source and the path. Since each Json shares ownership of
 * the document, it may outlive the one it came from.
 */
#include "platform/text/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using Value = nlohmann::ordered_json;

// NOLINTNEXTLINE(bugprone-exception-escape): only the library's own destructor, which it declares noexcept
struct Json::Document {
  std::string source;
  // Json values point straight into this tree, so it must not change once Parse has returned; they
  // hold the document as const.
  Value root;
};

// Keeps the library's type out of the header.
struct Json::Access {
  static const Value& ValueOf(const Json& json) { return *static_cast<const Value*>(json._value); }

  static const Value& ObjectOf(const Json& json) {
    // Refuse does not return, so callers can rely on getting an object.
    if (!json.IsObject()) json.Refuse("expected an object");
    return ValueOf(json);
  }
};

namespace {

// Copying and writing a value recurse, so a hostile text must not nest without bound.
constexpr int kDeepestNesting = 64;

}  // namespace

Json::Json(std::shared_ptr<const Document> document, const void* value, std::string place)
    : _document(std::move(document)), _value(value), _place(std::move(place)) {}

Json Json::Parse(std::string_view text, std::string source) {
  auto document = std::make_shared<Document>();
  document->source = std::move(source);
  // The parser calls this as it goes, so throwing stops a deep text before the whole tree is
  // built. Returning true keeps the value just read.
  const auto limitNesting = [&](int depth, Value::parse_event_t, Value&) {
    if (depth > kDeepestNesting) throw DataError(document->source + ": nested too deeply");
    return true;
  };
  try {
    document->root = Value::parse(text, limitNesting);
  } catch (const Value::exception& error) {
    throw DataError(fmt::format("{}: not valid JSON ({})", document->source, error.what()));
  }
  // The empty place marks the root, and Refuse then leaves the path out of its message.
  return Json(document, &document->root, "");
}

Json Json::Load(std::string_view assetName) { return Parse(ReadAsset(assetName), std::string(assetName)); }

bool Json::IsObject() const { return Access::ValueOf(*this).is_object(); }
bool Json::IsArray() const { return Access::ValueOf(*this).is_array(); }
bool Json::IsText() const { return Access::ValueOf(*this).is_string(); }
bool Json::IsNumber() const { return Access::ValueOf(*this).is_number(); }

int Json::Int() const {
  // Goes by value and not by spelling: 3.0 and 3e2 pass, 3.5 is refused. IsNumber is asked first
  // so that a text gets this message and not the one from Double.
  if (!IsNumber() || Double() != std::trunc(Double())) Refuse("expected a whole number");
  // Must precede the cast, which is undefined for a double outside the int range; 2147483648 is
  // refused here.
  if (std::abs(Double()) > std::numeric_limits<int>::max()) Refuse("the number is too large");
  return static_cast<int>(Double());
}

float Json::Float() const {
  // 1e39 is a fine double but beyond the largest float, about 3.4e38.
  if (std::abs(Double()) > std::numeric_limits<float>::max()) Refuse("the number is too large");
  return static_cast<float>(Double());
}

double Json::Double() const {
  if (!IsNumber()) Refuse("expected a number");
  return Access::ValueOf(*this).get<double>();
}

bool Json::Bool() const {
  if (!Access::ValueOf(*this).is_boolean()) Refuse("expected true or false");
  return Access::ValueOf(*this).get<bool>();
}

std::string Json::Text() const {
  if (!IsText()) Refuse("expected a text");
  return Access::ValueOf(*this).get<std::string>();
}

// Parsing has already refused invalid UTF-8, on which dump would throw.
std::string Json::Written() const { return Access::ValueOf(*this).dump(); }

std::vector<Json> Json::Items() const {
  if (!IsArray()) Refuse("expected a list");
  std::vector<Json> items;
  for (const Value& item : Access::ValueOf(*this)) {
    // The loop variable is a reference, so the address is that of the element in the document. The
    // size before the push is the index: the first item of enemies gets the place enemies[0].
    items.push_back(Json(_document, &item, fmt::format("{}[{}]", _place, items.size())));
  }
  return items;
}

bool Json::Has(std::string_view member) const { return Access::ObjectOf(*this).contains(member); }

Json Json::operator[](std::string_view member) const {
  const Value& object = Access::ObjectOf(*this);
  const auto found = object.find(member);
  if (found == object.end()) Refuse(fmt::format("\"{}\" is missing", member));
  // From the root, enemies gives the place "enemies"; from enemies[2], health gives
  // "enemies[2].health".
  return Json(_document, &*found,
              _place.empty() ? std::string(member) : fmt::format("{}.{}", _place, member));
}

// The order comes from ordered_json; the library's plain json type would sort the names.
std::vector<std::string> Json::MemberNames() const {
  std::vector<std::string> names;
  for (const auto& member : Access::ObjectOf(*this).items()) names.push_back(member.key());
  return names;
}

// A member that is present but null counts as present, so it is refused and does not give the
// fallback. The same goes for the other readers with a fallback.
int Json::Int(std::string_view member, int fallback) const {
  return Has(member) ? (*this)[member].Int() : fallback;
}

float Json::Float(std::string_view member, float fallback) const {
  return Has(member) ? (*this)[member].Float() : fallback;
}

bool Json::Bool(std::string_view member, bool fallback) const {
  return Has(member) ? (*this)[member].Bool() : fallback;
}

std::string Json::Text(std::string_view member, std::string_view fallback) const {
  return Has(member) ? (*this)[member].Text() : std::string(fallback);
}

std::vector<Json> Json::Items(std::string_view member) const {
  return Has(member) ? (*this)[member].Items() : std::vector<Json>();
}

// With the names easy and hard, the text "hard" gives 1, so the order of the names is part of what
// the caller asks.
int Json::IndexIn(const std::vector<std::string_view>& names) const {
  const auto found = std::ranges::find(names, Text());
  if (found == names.end()) Refuse(fmt::format("\"{}\" is none of {}", Text(), fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

void Json::AllowOnly(const std::vector<std::string_view>& members) const {
  for (const std::string& name : MemberNames()) {
    // Refuses through the member and not the object, so the error names the unknown field's own
    // place. The first one found ends the check.
    if (std::ranges::find(members, name) == members.end()) (*this)[name].Refuse("there is no such field");
  }
}

void Json::Refuse(std::string_view reason) const {
  if (_place.empty()) throw DataError(fmt::format("{}: {}", _document->source, reason));
  throw DataError(fmt::format("{}: {}: {}", _document->source, _place, reason));
}

std::string JsonQuoted(std::string_view text) {
  // This text has not been through the parser. With the replace handler, invalid UTF-8 becomes the
  // replacement character where dump would otherwise throw.
  return Value(text).dump(-1, ' ', false, Value::error_handler_t::replace);
}
