/*
 * Collects the families that static Exhibits objects register, and builds the complete list on
 * request.
 */
#include "tools/gallery/Exhibit.h"

#include <map>

namespace {

// Local to the function, so that it exists when the first family registers, whichever source file
// is initialised first.
auto& Families() {
  static std::multimap<std::string, std::function<void(ExhibitList&)>> families;
  return families;
}

}  // namespace

Exhibits::Exhibits(std::string family, std::function<void(ExhibitList&)> fill) {
  Families().emplace(std::move(family), std::move(fill));
}

ExhibitList Exhibits::All() {
  ExhibitList all;
  for (const auto& [family, fill] : Families()) {
    ExhibitList list;
    fill(list);
    for (Exhibit& exhibit : list) {
      exhibit.name = family + "/" + exhibit.name;
      all.push_back(std::move(exhibit));
    }
  }
  return all;
}
