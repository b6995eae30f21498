// The record of everything handed to the outside services, none of which leaves the machine: analytics
// events, ad requests, notifications. The latest entries are kept in memory; the app also has them written
// to services.jsonl in the save folder, one JSON object a line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ServiceLog {

using Detail = std::pair<std::string, std::variant<int, float, std::string>>;

struct Entry {
  std::string kind;  // "design", "resource", "interstitial", ...: each service's header lists its own
  std::string name;
  std::vector<Detail> details;

  // The detail as text; empty when there is none.
  std::string operator[](std::string_view detailName) const;
};

void Record(std::string_view kind, std::string_view name, std::initializer_list<Detail> details = {});

// Oldest first.
std::vector<Entry> Entries(std::string_view kind);
std::vector<std::string> Names(std::string_view kind);
void Clear();

// Appends to the file from now on. Whenever it outgrows a megabyte its older half is dropped.
void WriteTo(const std::string& path);

}  // namespace ServiceLog
