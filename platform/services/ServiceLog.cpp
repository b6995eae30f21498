/*
 * Keeps the latest entries in memory and, once WriteTo has opened a file, also appends each new
 * one there as a line of JSON. Record feeds both. An open file is the sign that writing is wanted:
 * after a failure the file is closed, and recording goes on in memory alone.
 */
#include "platform/services/ServiceLog.h"

#include <deque>
#include <fstream>

#include "platform/math/Numbers.h"
#include "platform/scene/Log.h"
#include "platform/scene/Service.h"
#include "platform/services/WallClock.h"
#include "platform/text/Json.h"

namespace ServiceLog {
namespace {

constexpr size_t kEntriesKept = 1000;
constexpr std::streamoff kLargestFileBytes = 1 << 20;

struct Journal : Referent {
  std::deque<Entry> entries;
  std::string path;
  std::ofstream file;
};

std::string AsJson(int number) { return ToText(number); }
// JSON has no way to write an infinity or a NaN.
std::string AsJson(float number) { return std::isfinite(number) ? ToText(number) : "null"; }
std::string AsJson(const std::string& text) { return JsonQuoted(text); }

std::string LineOf(const Entry& entry) {
  // The time is that of writing and is not kept in the Entry. It is put between plain quotes
  // because an ISO text has nothing to escape.
  std::string line = fmt::format(R"({{"time":"{}","kind":{},"name":{})", WallClock::Now().IsoText(),
                                 AsJson(entry.kind), AsJson(entry.name));
  for (const auto& [name, value] : entry.details) {
    line +=
        fmt::format(",{}:{}", AsJson(name), std::visit([](const auto& each) { return AsJson(each); }, value));
  }
  return line + "}\n";
}

void DropOlderHalf(Journal& journal) {
  journal.file.close();
  const std::string lines = ReadFile(journal.path).value_or("");
  // Cuts after the first line end past the middle, so the kept part begins with a whole line. In a
  // file of 1,048,600 bytes the search starts at byte 524,300. When no line end is found, the file
  // is left empty.
  const size_t cut = lines.find('\n', lines.size() / 2);
  journal.file.open(journal.path, std::ios::trunc);
  if (cut != lines.npos) journal.file << std::string_view(lines).substr(cut + 1) << std::flush;
}

void GiveUpIfFailed(Journal& journal) {
  if (journal.file) return;
  Log::Warning("{} cannot be written, so the services keep no record.", journal.path);
  journal.file.close();
}

void Append(Journal& journal, const Entry& entry) {
  // Flushed line by line, so the record is on file even if the program dies right after. As the
  // file is opened for appending, tellp then gives its full size, lines of earlier runs included.
  journal.file << LineOf(entry) << std::flush;
  if (journal.file.tellp() > kLargestFileBytes) DropOlderHalf(journal);
  GiveUpIfFailed(journal);
}

}  // namespace

std::string Entry::operator[](std::string_view detailName) const {
  for (const auto& [key, value] : details) {
    if (key != detailName) continue;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // A number comes back as it would stand in the file, so one that is not finite reads "null".
    return std::visit([](const auto& number) { return AsJson(number); }, value);
  }
  return "";
}

void Record(std::string_view kind, std::string_view name, std::initializer_list<Detail> details) {
  Journal& journal = Service<Journal>();
  // Each call adds one entry, so dropping one at the limit keeps the count at 1000.
  if (journal.entries.size() == kEntriesKept) journal.entries.pop_front();
  journal.entries.push_back({std::string(kind), std::string(name), details});
  if (journal.file.is_open()) Append(journal, journal.entries.back());
}

std::vector<Entry> Entries(std::string_view kind) {
  std::vector<Entry> found;
  for (const Entry& entry : Service<Journal>().entries) {
    if (entry.kind == kind) found.push_back(entry);
  }
  return found;
}

std::vector<std::string> Names(std::string_view kind) {
  std::vector<std::string> names;
  for (const Entry& entry : Entries(kind)) names.push_back(entry.name);
  return names;
}

void Clear() { Service<Journal>().entries.clear(); }

void WriteTo(const std::string& path) {
  Journal& journal = Service<Journal>();
  journal.path = path;
  journal.file = std::ofstream(path, std::ios::app);
  GiveUpIfFailed(journal);
}

}  // namespace ServiceLog
